/*
 * Turns the menu tables into cached lists and answers lookups over them: which key an entry shows,
 * which ids the menu bar holds and which commands are toggles. Each list is a function-local
 * static built on the first call, and later callers share that one copy. Searches walk the tree
 * depth-first and stop at the first match.
 */
#include "command/MenuLayout.h"

#include "command/CommandIds.h"
#include "command/MenuTables.h"

namespace command {

namespace {

// The first entry that has this id and also its own shortcut wins. Entries with the id but no key
// are passed over, so a later entry that does carry a key can still be found.
const char* boundKey(const std::vector<MenuEntry>& entries, int id)
{
    for (const MenuEntry& e : entries) {
        if (e.id == id && e.shortcut)
            return e.shortcut;
        if (const char* key = boundKey(e.children, id))
            return key;
    }
    return nullptr;
}

const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, int id)
{
    for (const MenuEntry& e : entries) {
        if (e.id == id && e.text)
            return &e;
        if (const MenuEntry* found = findEntry(e.children, id))
            return found;
    }
    return nullptr;
}

// Pop-ups and separators have id 0 and are not collected, but their children are still walked. An
// id that appears twice is collected twice.
void collect(const std::vector<MenuEntry>& entries, std::vector<int>& ids)
{
    for (const MenuEntry& e : entries) {
        if (e.id > 0)
            ids.push_back(e.id);
        collect(e.children, ids);
    }
}

}  // namespace

const std::vector<MenuEntry>& mainMenu()
{
    static const std::vector<MenuEntry> menu = {
        tables::fileMenu(),      tables::editMenu(),    tables::viewMenu(),
        tables::favoritesMenu(), tables::shortcutsMenu(), tables::optionsMenu(),
        tables::toolsMenu(),     tables::windowMenu(),  tables::helpMenu(),
    };
    return menu;
}

const std::vector<MenuEntry>& tabMenu()
{
    static const std::vector<MenuEntry> menu = tables::tabMenu();
    return menu;
}

const std::vector<MenuEntry>& favoriteUrlMenu()
{
    static const std::vector<MenuEntry> menu = tables::favoriteUrlMenu();
    return menu;
}

const std::vector<MenuEntry>& favoriteFolderMenu()
{
    static const std::vector<MenuEntry> menu = tables::favoriteFolderMenu();
    return menu;
}

const std::vector<KeyBinding>& keyBindings()
{
    static const std::vector<KeyBinding> keys = tables::keyBindings();
    return keys;
}

int functionKeyJob(int id)
{
    for (const KeyBinding& k : keyBindings()) {
        if (k.id == id)
            return k.job;
    }
    return 0;
}

const char* shownKey(const MenuEntry& entry)
{
    if (entry.shortcut)
        return entry.shortcut;
    if (entry.showsKeyOf == 0)
        return nullptr;
    // Only the main menu is searched, and after it the first key in the key table. For example,
    // TabStop gets Esc from the View menu's Stop entry.
    if (const char* key = boundKey(mainMenu(), entry.showsKeyOf))
        return key;
    for (const KeyBinding& k : keyBindings()) {
        if (k.id == entry.showsKeyOf && !k.keys.empty())
            return k.keys.front();
    }
    return nullptr;
}

std::vector<int> menuCommandIds()
{
    std::vector<int> ids;
    collect(mainMenu(), ids);
    return ids;
}

bool isCheckCommand(int id)
{
    const MenuEntry* e = id > 0 ? findEntry(mainMenu(), id) : nullptr;
    return e && e->checkable;
}

}  // namespace command
