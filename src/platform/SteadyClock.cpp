/*
 * Seconds since the first call, read from a monotonic timer held in a function-local static.
 */
#include "platform/SteadyClock.h"

#include <QElapsedTimer>

namespace platform {

double steadySeconds()
{
    // Initialised only once, on the first call, so that call reads close to zero.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(started.nsecsElapsed()) / 1e9;
}

}  // namespace platform
