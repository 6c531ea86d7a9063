#pragma once

#include <vector>

namespace frame {

// Where the tabs of a bar whose tabs wrap onto rows (MultiLineTab) go. Tabs fill a row from
// the left in tab order; a row ends where the next tab would cross the bar's right edge, and a
// tab wider than the bar has a row of its own, cut to the bar. With `justify` (classic tabs)
// the tabs of each row widen to fill it once there is more than one row; flat buttons keep a
// ragged right edge. A bar without a width yet keeps every tab on one row.
class TabRowLayout {
public:
    struct Place {
        int row = 0;
        int x = 0;
        int width = 0;
    };

    TabRowLayout() = default;
    TabRowLayout(const std::vector<int>& widths, int barWidth, bool justify);

    int rows() const { return rows_; }  // at least 1
    const std::vector<Place>& places() const { return places_; }
    // The tab at `x` in `row`, or -1.
    int tabAt(int x, int row) const;

private:
    std::vector<Place> places_;
    int rows_ = 1;
};

// The height of the tab band for `rows` rows of tabs `tabHeight` high; flat buttons on more
// than one row need 3 pixels more.
int tabBandHeight(int rows, int tabHeight, bool flatButtons);

}  // namespace frame
