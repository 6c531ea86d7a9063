#include "app/PageResume.h"

#include "frame/CMainFrame.h"

#include <QTimer>

namespace app {

namespace {
// How long the page in front loads alone at resume before the others follow anyway.
constexpr qint64 kFirstPageHeadStartMs = 3000;
// How long the page in front goes on alone once it is on the screen: its next frames, late
// pictures and scripts come before thirty new windows take the processor.
constexpr int kFirstPageSettleMs = 250;
}  // namespace

PageResume::PageResume(frame::CMainFrame& frame, std::function<bool()> stopped)
    : frame_(frame), stopped_(std::move(stopped))
{
}

void PageResume::open(const QStringList& pages)
{
    pages_ = pages;
    next_ = 0;
    openNext();
}

void PageResume::openNext()
{
    // One window a pass: the first page, the one in front, is created and on its way before
    // the others, and the frame answers the user while the rest open.
    if (next_ >= pages_.size() || stopped_())
        return;
    frame::PageWindows* windows = frame_.pageWindows();
    if (windows)
        windows->setNextTabSuspended(true);  // the tabs keep the stored order
    const int opening = next_++;
    frame_.openPageWindow(
        {frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, pages_[opening], nullptr, false});
    if (windows)
        windows->setNextTabSuspended(false);
    if (opening == 0)
        openAfterFirst(QDeadlineTimer(kFirstPageHeadStartMs));
    else
        QTimer::singleShot(0, &frame_, [this] { openNext(); });
}

// The page in front loads alone: the others would share the network, the engine's processes
// and the processor with it while the user waits for the one page they see. They follow once
// it has loaded and been drawn (their windows and engine processes would take the processor
// from its first frames), or after a head start when it is slow.
void PageResume::openAfterFirst(QDeadlineTimer headStart)
{
    frame::PageWindows* windows = frame_.pageWindows();
    if (!windows || headStart.hasExpired()) {
        QTimer::singleShot(0, &frame_, [this] { openNext(); });
        return;
    }
    if (windows->allShown()) {
        QTimer::singleShot(kFirstPageSettleMs, &frame_, [this] { openNext(); });
        return;
    }
    QTimer::singleShot(20, &frame_, [this, headStart] { openAfterFirst(headStart); });
}

}  // namespace app
