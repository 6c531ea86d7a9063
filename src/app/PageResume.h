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
    // The pages not opened yet, in their order.
    QStringList stillToOpen() const { return pages_.mid(next_); }

private:
    // Opens pages_[next_] and leaves the rest to the next pass of the event loop.
    void openNext();
    void openAfterFirst(QDeadlineTimer headStart);

    frame::CMainFrame& frame_;
    std::function<bool()> stopped_;
    QStringList pages_;
    int next_ = 0;
};

}  // namespace app
