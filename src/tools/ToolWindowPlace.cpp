/*
 * Restores a tool window's stored size and position when the stored values look valid.
 */
#include "tools/ToolWindowPlace.h"

#include <QWidget>

namespace tools::ToolWindowPlace {

bool usable(int top, int width)
{
    // For example, top 0 or width 0 is rejected.
    return width != 0 && top >= 1 && top <= 999;
}

void apply(QWidget& window, int top, int left, int width, int height)
{
    if (!usable(top, width))
        return;
    window.resize(width, height);
    // The window is resized before it is moved.
    window.move(left, top);
}

}  // namespace tools::ToolWindowPlace
