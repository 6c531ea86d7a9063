/*
 * Forgets allowed times a second old, then refuses at the window cap or the per-second limit. For
 * example, with windows allowed at 0.0, 0.2 and 0.5, one at 0.9 is refused and one at 1.0 is
 * allowed.
 */
#include "page/ScriptWindowCap.h"

namespace page {

bool ScriptWindowCap::allow(double now, int openWindows, int maxOpen)
{
    while (!recent_.empty() && now - recent_.front() >= 1.0)
        recent_.pop_front();
    const int cap = maxOpen > 0 ? maxOpen : kCeiling;
    if (openWindows >= cap || static_cast<int>(recent_.size()) >= kPerSecond) {
        ++refused_;
        return false;
    }
    recent_.push_back(now);
    return true;
}

}  // namespace page
