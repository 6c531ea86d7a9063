/*
 * Works out the rectangles for tiling and cascading the page windows in the client area.
 */
#include "frame/TileRules.h"

#include <algorithm>

namespace frame {

QList<QRect> tileRects(int count, const QRect& area, Tiling how)
{
    QList<QRect> out;
    if (count <= 0)
        return out;
    const bool horizontal = how == Tiling::Horizontal;
    const int length = horizontal ? area.height() : area.width();
    // Example: 3 horizontal tiles in a height of 100 have step 33, so they are 33, 33 and 34 high.
    // A count of 0 gives no tiles.
    const int step = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int size = i == count - 1 ? length - start : step;
        out << (horizontal ? QRect(area.left(), area.top() + start, area.width(), size)
                           : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return out;
}

QRect cascadeRect(int k, const QRect& area, int step)
{
    const int width = std::min(area.width(), std::max(area.width() * 3 / 4, 320));
    const int height = std::min(area.height(), std::max(area.height() * 3 / 4, 200));
    // A step under 1 becomes 1, which keeps the divisions below from dividing by zero.
    step = std::max(step, 1);
    // Example: area 800 x 600, step 20, window 600 x 450, so places = 1 + min(10, 7) = 8; k = 9
    // lands at offset 20. A negative k counts as 0.
    const int places = 1 + std::min((area.width() - width) / step, (area.height() - height) / step);
    const int offset = (std::max(k, 0) % places) * step;
    return QRect(area.left() + offset, area.top() + offset, width, height);
}

}  // namespace frame
