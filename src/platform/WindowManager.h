#pragma once

namespace platform {

// Whether a window manager looks after the top-level windows of the display (one that
// announces itself to the desktop's conventions). Without one nobody maximises, moves or
// stacks a window but the program itself. On displays that are not X11 the answer is yes.
bool windowManagerRuns();

}  // namespace platform
