#pragma once

#include "command/CommandIds.h"

#include <vector>

namespace command {

// One entry of a menu: an item (id > 0), a pop-up (children, id 0) or a separator (no text).
// Keys are declared here and in keyBindings() only.
struct MenuEntry {
    const char* text = nullptr;  // nullptr: separator; marked for translation in context "Menu"
    int id = 0;
    const char* shortcut = nullptr;  // bound on the frame; in QKeySequence's portable text form
    std::vector<MenuEntry> children;
    bool checkable = false;
    cmd::MenuId menu = cmd::MenuId::None;  // pop-ups that code looks up
    int showsKeyOf = 0;  // shows the key bound to this other command beside the text
};

// A key with no menu item of its own and the command it runs.
struct KeyBinding {
    int id;
    std::vector<const char*> keys;  // in QKeySequence's portable text form
    // A function key runs its stored shortcut address; without one (or with shortcuts off) it
    // runs this command instead. 0: none.
    int job = 0;
};

// The menu bar, left to right: File, Edit, View, Favorites (fourth), Shortcuts (fifth, its
// first pop-up the Groups menu), Options, Tools, Window, Help.
const std::vector<MenuEntry>& mainMenu();

// The menu of a tab, tabs at the bottom ("Close" last); its items act on the tab under the mouse.
const std::vector<MenuEntry>& tabMenu();

// The favorites pane's menus of a shortcut ("RFavURL") and of a folder ("RFavFolder"); the
// pane handles their commands itself.
const std::vector<MenuEntry>& favoriteUrlMenu();
const std::vector<MenuEntry>& favoriteFolderMenu();

// The keys bound on the frame besides the menus' own.
const std::vector<KeyBinding>& keyBindings();

// The job of the function key command `id` (F2 .. F12, with or without Ctrl): the command
// it runs when no shortcut address is stored for it; 0 when none.
int functionKeyJob(int id);

// The text shown beside an entry: its own key, or the first key bound to the command it names
// (in the main menu or the key table); nullptr when none.
const char* shownKey(const MenuEntry& entry);

// Every command id of the tree, in tree order (for tests and for the accelerator table).
std::vector<int> menuCommandIds();

// Whether the command's menu item is a toggle with a check mark (its tool bar button shows the
// check as well).
bool isCheckCommand(int id);

}  // namespace command
