/*
 * Builds the context menus of a tab and of the favorites pane's shortcuts and folders as plain
 * entry lists, not as pop-ups. MenuLayout caches each list in a static on first use. No item here
 * has a shortcut of its own. Where another command does the same job, withKeyOf only shows that
 * command's key beside the text.
 */
#include "command/MenuTables.h"

#include "command/CommandIds.h"

#include <QCoreApplication>

namespace command::tables {

// The menu of a tab.
std::vector<MenuEntry> tabMenu()
{
    using namespace cmd;
    // Example: TabAddToPopupFilter has no key, so shownKey() looks up AddToPopupFilter in the main
    // menu and shows Ctrl+Q. In the same way TabStop shows Stop's Esc and TabClose shows Close's
    // Ctrl+W. The Add to Group pop-up is built empty and tagged MenuId::TabAddToGroup.
    return {
        withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "Add to &Popup Filter"), TabAddToPopupFilter), AddToPopupFilter),
        item(QT_TRANSLATE_NOOP("Menu", "Add to Favorite"), TabAddToFavorites),
        popup(QT_TRANSLATE_NOOP("Menu", "&Add to Group"), {}, cmd::MenuId::TabAddToGroup),
        item(QT_TRANSLATE_NOOP("Menu", "Assign Shortcut..."), TabAssignShortcut),
        item(QT_TRANSLATE_NOOP("Menu", "Assign Alias..."), TabAssignAlias),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Set Sticky Name"), TabStickyName),
        check(QT_TRANSLATE_NOOP("Menu", "Pr&otect this Tab"), TabProtect),
        withKeyOf(check(QT_TRANSLATE_NOOP("Menu", "Tab &Locked"), TabLock), LockWindow),
        withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "Tile &Vertical"), TileVertical), TileVertical),
        separator(),
        withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "Refresh"), TabRefresh), functionKey(5)),
        withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "Stop"), TabStop), Stop),
        item(QT_TRANSLATE_NOOP("Menu", "Use Auto Refresh"), TabAutoRefresh),
        item(QT_TRANSLATE_NOOP("Menu", "Set Refresh Frequency"), TabRefreshFrequency),
        item(QT_TRANSLATE_NOOP("Menu", "Auto Save"), TabAutoSave),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Close All other Unlocked Window"), TabCloseOthers),
        withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "&Close"), TabClose), Close),
    };
}

// The favorites pane's menu of a shortcut.
std::vector<MenuEntry> favoriteUrlMenu()
{
    using namespace cmd;
    // FavRename and FavDelete are the same ids in both favorites menus. The pane handles these
    // commands itself, not through the frame's menu bar. Add to Group is built empty and tagged
    // MenuId::FavoriteAddToGroup.
    return {
        item(QT_TRANSLATE_NOOP("Menu", "Open in New Window"), FavOpenInNewWindow),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Copy Address"), FavCopyAddress),
        item(QT_TRANSLATE_NOOP("Menu", "Rename"), FavRename),
        item(QT_TRANSLATE_NOOP("Menu", "Delete"), FavDelete),
        item(QT_TRANSLATE_NOOP("Menu", "Property..."), FavProperties),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Set as Most Favorite"), FavSetMost),
        item(QT_TRANSLATE_NOOP("Menu", "Add To Startup Folder"), FavAddToStartFolder),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Add Alias to the URL"), FavAddAlias),
        item(QT_TRANSLATE_NOOP("Menu", "Add Shortcut to the URL"), FavAddShortcut),
        popup(QT_TRANSLATE_NOOP("Menu", "&Add to Group"), {}, MenuId::FavoriteAddToGroup),
    };
}

// The favorites pane's menu of a folder.
std::vector<MenuEntry> favoriteFolderMenu()
{
    using namespace cmd;
    // No entry in this list is a check or a pop-up, so the whole folder menu is made of plain
    // items and separators.
    return {
        item(QT_TRANSLATE_NOOP("Menu", "Open All Links"), FavOpenAllLinks),
        item(QT_TRANSLATE_NOOP("Menu", "Open Most Favorites"), FavOpenMost),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Set As Startup Folder"), FavSetStartFolder),
        item(QT_TRANSLATE_NOOP("Menu", "Set As Most Favorite Folder"), FavSetMostFolder),
        separator(),
        item(QT_TRANSLATE_NOOP("Menu", "Rename"), FavRename),
        item(QT_TRANSLATE_NOOP("Menu", "Delete"), FavDelete),
        item(QT_TRANSLATE_NOOP("Menu", "Find..."), FavFind),
        item(QT_TRANSLATE_NOOP("Menu", "Reset Order"), FavResetOrder),
    };
}

}  // namespace command::tables
