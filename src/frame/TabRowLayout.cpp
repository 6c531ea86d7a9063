/*
 * Places tabs on wrapping rows in two passes. The first pass packs widths left to right and starts
 * a new row when a tab would cross the bar's edge. The second pass runs only with justify and two
 * or more rows, and spreads each row's leftover width over its tabs. tabAt searches the resulting
 * places, and tabBandHeight turns a row count into pixels.
 */
#include "frame/TabRowLayout.h"

#include <algorithm>

namespace frame {

TabRowLayout::TabRowLayout(const std::vector<int>& widths, int barWidth, bool justify)
{
    int x = 0;
    int row = 0;
    for (int w : widths) {
        // Negative widths count as 0, and a tab wider than the bar is cut to the bar's width. With
        // no bar width, nothing wraps.
        w = std::max(w, 0);
        if (barWidth > 0) {
            w = std::min(w, barWidth);
            // The x > 0 test keeps at least one tab on every row, so an oversized tab still gets
            // placed.
            if (x > 0 && x + w > barWidth) {
                ++row;
                x = 0;
            }
        }
        places_.push_back({row, x, w});
        x += w;
    }
    rows_ = row + 1;
    if (!justify || rows_ < 2)
        return;
    for (size_t first = 0; first < places_.size();) {
        size_t end = first;
        int used = 0;
        while (end < places_.size() && places_[end].row == places_[first].row)
            used += places_[end++].width;
        const int n = static_cast<int>(end - first);
        // Clamped at 0, so a row is never shrunk.
        const int extra = std::max(barWidth - used, 0);
        int left = 0;
        for (size_t i = first; i < end; ++i) {
            const int k = static_cast<int>(i - first);
            places_[i].x = left;
            // The leftover is split evenly, with the remainder going to the first tabs. Example:
            // 10 spare pixels over 3 tabs gives 4, 3 and 3.
            places_[i].width += extra / n + (k < extra % n ? 1 : 0);
            left += places_[i].width;
        }
        first = end;
    }
}

int TabRowLayout::tabAt(int x, int row) const
{
    for (size_t i = 0; i < places_.size(); ++i) {
        const Place& p = places_[i];
        if (p.row == row && x >= p.x && x < p.x + p.width)
            return static_cast<int>(i);
    }
    return -1;
}

int tabBandHeight(int rows, int tabHeight, bool flatButtons)
{
    rows = std::max(rows, 1);
    // Rows below 1 count as 1. Example: 2 rows of 20 with flat buttons give 43.
    return rows * tabHeight + (flatButtons && rows > 1 ? 3 : 0);
}

}  // namespace frame
