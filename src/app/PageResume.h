#pragma once

#include <QDeadlineTimer>
#include <QStringList>

#include <functional>

namespace frame {
class CMainFrame;
}

namespace app {

// Opens the last visited pages again at start-up, one window a pass of the event loop, so
// that the frame answers the user while they open. The page in front loads alone first.
class PageResume {
public:
    // `stopped`: a termination arrived; no further window opens.
    PageResume(frame::CMainFrame& frame, std::function<bool()> stopped);

    void open(const QStringList& pages);

private:
    // Opens pages[next] and leaves the rest to the next pass of the event loop.
    void openFrom(const QStringList& pages, int next);
    void openAfterFirst(const QStringList& pages, QDeadlineTimer headStart);

    frame::CMainFrame& frame_;
    std::function<bool()> stopped_;
};

}  // namespace app
