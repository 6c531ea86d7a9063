#pragma once

#include <deque>

namespace page {

// Windows a page's script opens without a click of the user's: whatever the pop-up filters
// say, no more than `maxOpen` page windows are open at once (MaxWins; 0 counts as the
// built-in ceiling) and one page gets at most kPerSecond such windows in any second.
class ScriptWindowCap {
public:
    static constexpr int kPerSecond = 3;
    static constexpr int kCeiling = 100;  // the cap when MaxWins is 0 (no cap for batches)

    // A window asked for at `now` (seconds) while `openWindows` page windows exist; true
    // when it may open, and then it counts.
    bool allow(double now, int openWindows, int maxOpen);
    int refused() const { return refused_; }

private:
    std::deque<double> recent_;  // times of the windows allowed within the last second
    int refused_ = 0;
};

}  // namespace page
