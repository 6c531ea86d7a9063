#pragma once

// An X server of its own (Xvfb on a display drawn at random) and the small tools the end-to-end
// tests and the start-up benchmark use beside it.
#include "EventLoopWait.h"

#include <QProcess>
#include <QSize>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <functional>

namespace e2e {

// Runs the event loop of the test process (its local web server answers meanwhile) until
// `done` holds or `ms` have passed.
inline bool waitUntil(const std::function<bool()>& done, int ms = 20000)
{
    return runEventsUntil(done, ms);
}

// Runs a command to its end and gives its standard output.
inline QByteArray runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                          int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(20000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

// An X server of its own, gone with the object.
class XServer {
public:
    // A screen of `screen` pixels (a small laptop's, or the tests' usual 1280 x 1024).
    explicit XServer(QSize screen = QSize(1280, 1024))
    {
        const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
        // A display number drawn at random from a wide range rather than the first free one:
        // a server that is shutting down in a test running beside this one still removes its
        // socket files after it gave up its number, which would cut off the next server to take it.
        for (int attempt = 0; attempt < 5 && display_.isEmpty(); ++attempt) {
            const QString number = QString::number(QRandomGenerator::global()->bounded(100, 30000));
            process_.start(QStringLiteral("Xvfb"), {":" + number, "-displayfd", "1", "-screen", "0", size,
                                                    "-nolisten", "tcp"});
            if (!process_.waitForStarted(10000))
                return;
            QByteArray out;
            waitUntil([&] {
                out += process_.readAllStandardOutput();
                return out.contains('\n') || process_.state() == QProcess::NotRunning;
            }, 15000);
            if (out.trimmed() == number.toLatin1() && answers(":" + number)) {
                display_ = ":" + number;
            } else {  // the number was taken: draw again
                process_.kill();
                process_.waitForFinished(5000);
            }
        }
    }
    ~XServer()
    {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // True once a client can connect to the display.
    static bool answers(const QString& display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        int code = -1;
        runTool(QStringLiteral("xdotool"), {"getdisplaygeometry"}, env, &code);
        return code == 0;
    }

    // ":n", or empty when the server could not start.
    const QString& display() const { return display_; }
    QByteArray errors()
    {
        const QByteArray state = process_.state() == QProcess::Running
                                     ? QByteArray("running on ") + display_.toLatin1()
                                     : "ended with " + QByteArray::number(process_.exitCode());
        return state + "\n" + process_.readAllStandardError();
    }

private:
    QProcess process_;
    QString display_;
};

}  // namespace e2e
