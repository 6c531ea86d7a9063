#include "frame/TileRules.h"

namespace frame {

QList<QRect> tileRects(int count, const QRect& area, Tiling how)
{
    QList<QRect> out;
    if (count <= 0)
        return out;
    const bool horizontal = how == Tiling::Horizontal;
    const int length = horizontal ? area.height() : area.width();
    const int step = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int size = i == count - 1 ? length - start : step;
        out << (horizontal ? QRect(area.left(), area.top() + start, area.width(), size)
                           : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return out;
}

}  // namespace frame
