#pragma once

#include <QIcon>

namespace frame {

// The 8 tab images (11 x 9): loading quarters 0-3, locked 4, finished in the background 5,
// protected 6, saved in the background 7. Drawn by the program.
QIcon tabImageIcon(int index);

// The image of a page that has no icon of its own (16 x 16): a sheet with a folded corner.
QIcon genericPageIcon();

// The frames of the frame icon's loading animation (16 x 16), and their count.
QIcon animationFrame(int index);
constexpr int kAnimationFrames = 8;

}  // namespace frame
