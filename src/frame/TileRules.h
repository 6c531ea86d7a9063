#pragma once

#include <QList>
#include <QRect>

namespace frame {

// How "Tile Horizontal" and "Tile Vertical" share the client area: horizontal tiles lie one
// above the other, each as wide as the area; vertical tiles stand side by side, each as tall
// as the area.
enum class Tiling { Horizontal, Vertical };

// `count` rectangles that fill `area` without overlap, in order; the last tile takes what
// the division leaves over.
QList<QRect> tileRects(int count, const QRect& area, Tiling how);

// The place of the k-th window (from 0) of a cascade in `area`: three quarters of the area
// (never under 320 x 200 unless the area itself is smaller), each window `step` lower and to
// the right of the one before, starting again at the corner before a window would leave the area.
QRect cascadeRect(int k, const QRect& area, int step);

// Whether a page window can be seen: a minimised one never; the current one always; the others
// only when the current one does not fill the client area (cascaded or tiled windows).
inline bool pageOnScreen(bool current, bool currentMaximised, bool minimised)
{
    return !minimised && (current || !currentMaximised);
}

}  // namespace frame
