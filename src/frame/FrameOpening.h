#pragma once

#include "frame/SequentialOpener.h"

#include <QObject>
#include <QTimer>

namespace platform {
class HandoverBlock;
class Shell;
}
namespace settings {
class SettingsStore;
}

namespace frame {

class FrameHiding;
class PageWindows;
struct OpenRequest;

// Pages that reach the frame from outside its page windows: the pending-open list (timer
// 1000), another start's hand-over block and files dropped on the frame.
class FrameOpening : public QObject {
    Q_OBJECT
public:
    struct Services {
        settings::SettingsStore& store;
        platform::Shell& shell;
        const platform::HandoverBlock& handover;
        FrameHiding& hiding;
        PageWindows* const& pages;  // the frame's pointer, read where it is needed
    };

    explicit FrameOpening(Services services, QObject* parent = nullptr);

    // The open-a-page-window operation.
    void open(const OpenRequest& request);
    // Queues addresses or program paths for the sequential-open timer.
    void queue(const QStringList& items);
    int pendingCount() const { return opener_.size(); }
    // Milliseconds between the ticks of the timer; -1 while it is stopped.
    int timerPeriod() const { return timer_.isActive() ? timer_.interval() : -1; }
    // "Stop Open Windows": the rest of the list is dropped.
    void stopQueue();

    // Opens what another start of the program left in the hand-over block.
    void openHandover();
    // Files dropped on the frame, in the order given.
    void openDropped(const QStringList& paths, bool ctrlHeld);

private:
    void tick();

    settings::SettingsStore& store_;
    const platform::HandoverBlock& handover_;
    FrameHiding& hiding_;
    PageWindows* const& pages_;
    QTimer timer_;  // 1000
    SequentialOpener opener_;
};

}  // namespace frame
