/*
 * Counts the ticks of the refresh timer and decides what each tick does.
 */
#include "frame/UiRefreshCycle.h"

namespace frame {

UiRefreshCycle::Tick UiRefreshCycle::tick(bool visible, bool active)
{
    Tick t;
    // While hidden, the counter does not move.
    if (!visible)
        return t;
    // Counter values run 0..40; active even ticks refresh everything, and tick 40 writes the list
    // once, after a change.
    if (counter_ % 2 == 0 && active) {
        t.refreshAll = true;
        if (counter_ == 40 && pagesChanged_) {
            t.writeLastVisit = true;
            pagesChanged_ = false;
        }
    }
    counter_ = counter_ >= 40 ? 0 : counter_ + 1;
    return t;
}

}  // namespace frame
