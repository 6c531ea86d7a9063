#pragma once

namespace frame {

// The 41-tick cycle of timer 1530 (750 ms a tick, about 31 seconds a cycle): what one tick
// refreshes, and whether the last-visited list is written now.
class UiRefreshCycle {
public:
    struct Tick {
        bool refreshAll = false;     // both tool bars and the status monitors; else the first bar only
        bool writeLastVisit = false;
    };

    // `visible`: the frame is shown and not minimised (otherwise nothing happens);
    // `active`: its last activation state is not the inactive one.
    Tick tick(bool visible, bool active);

    // The list of open pages changed since it was last written.
    void markPagesChanged() { pagesChanged_ = true; }
    int counter() const { return counter_; }

private:
    int counter_ = 0;
    bool pagesChanged_ = false;
};

}  // namespace frame
