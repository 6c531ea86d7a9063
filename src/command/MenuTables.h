#pragma once

#include "command/MenuLayout.h"

#include <vector>

// The tables behind MenuLayout: one function per menu of the menu bar, the item menus and the
// key table, and the small builders they are written with.
namespace command::tables {

inline MenuEntry item(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, false, cmd::MenuId::None, 0};
}
inline MenuEntry check(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, true, cmd::MenuId::None, 0};
}
inline MenuEntry popup(const char* text, std::vector<MenuEntry> children, cmd::MenuId id = cmd::MenuId::None)
{
    return MenuEntry{text, 0, nullptr, std::move(children), false, id, 0};
}
// An entry that shows the key of another command (one that does the same job elsewhere).
inline MenuEntry withKeyOf(MenuEntry entry, int command)
{
    entry.showsKeyOf = command;
    return entry;
}
inline MenuEntry separator()
{
    return MenuEntry{};
}

// The menus of the menu bar, each a pop-up.
MenuEntry fileMenu();
MenuEntry editMenu();
MenuEntry viewMenu();
MenuEntry favoritesMenu();
MenuEntry shortcutsMenu();
MenuEntry optionsMenu();
MenuEntry toolsMenu();
MenuEntry windowMenu();
MenuEntry helpMenu();

std::vector<MenuEntry> tabMenu();
std::vector<MenuEntry> favoriteUrlMenu();
std::vector<MenuEntry> favoriteFolderMenu();
std::vector<KeyBinding> keyBindings();

}  // namespace command::tables
