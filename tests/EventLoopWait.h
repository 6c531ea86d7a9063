#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Runs the event loop of the test process (its pages, servers and timers go on meanwhile) until
// `done` holds or `ms` have passed. False when the time ran out.
//
// Between events the process sleeps: a short tick wakes it to look at `done` again. Spinning
// instead would take a whole core from the program under test.
inline bool runEventsUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
