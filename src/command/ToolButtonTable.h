#pragma once

#include <vector>

namespace command {

// One of the 44 buttons the main tool bar can show; command 0 is a separator.
struct ToolButtonDef {
    int command;
    const char* label;  // marked for translation in context "ToolBar"
    bool dropDown;
    int image;  // index into the image strips of the bitmaps folder; -1 none
    bool textOnRight;
};

// The button table, in its fixed order; section ToolBar of Paravel.ini stores indexes into it.
const std::vector<ToolButtonDef>& toolButtonTable();

// The indexes of the buttons on the bar: `B`0, `B`1, … up to the first negative value,
// skipping values past the table; when `B`0 is absent (reads as -5) all 44 buttons in table
// order.
std::vector<int> toolBarOrder(const std::vector<int>& storedValues);

}  // namespace command
