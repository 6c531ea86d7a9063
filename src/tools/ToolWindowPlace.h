#pragma once

#include <QRect>

class QWidget;

namespace tools {

// Where a tool window opens: its stored rectangle, when the rectangle is one to use (a
// width, and a top from 1 to 999); else the window's own default place.
namespace ToolWindowPlace {

bool usable(int top, int width);
void apply(QWidget& window, int top, int left, int width, int height);

}  // namespace ToolWindowPlace

}  // namespace tools
