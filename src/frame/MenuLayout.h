#pragma once

#include <vector>

namespace frame {

// One entry of the main menu: an item (id > 0), a pop-up (children, id 0 unless the pop-up
// has a number of its own) or a separator (no text).
struct MenuEntry {
    const char* text = nullptr;  // nullptr: separator
    int id = 0;
    const char* shortcut = nullptr;  // in QKeySequence's portable text form
    std::vector<MenuEntry> children;
    bool checkable = false;
};

// The menu bar, left to right: File, Edit, View, Favorites (fourth), Shortcuts (fifth, its
// first pop-up the Groups menu), Options, Tools, Window, Help.
const std::vector<MenuEntry>& mainMenu();

// Every command id of the tree, in tree order (for tests and for the accelerator table).
std::vector<int> menuCommandIds();

}  // namespace frame
