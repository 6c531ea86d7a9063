/*
 * Builds the Favorites, Shortcuts and Options pop-ups of the menu bar from the item, check, popup
 * and separator builders. Each function returns a fresh tree, which mainMenu() copies once into
 * its static list. A check entry makes its command a toggle for isCheckCommand(). A shortcut
 * string given here is bound on the frame and shown beside the text. Code looks up the pop-ups
 * that carry a cmd::MenuId. Pop-ups built here with no children get their items somewhere else.
 */
#include "command/MenuTables.h"

#include "command/CommandIds.h"

#include <QCoreApplication>

namespace command::tables {

// Ctrl+D is the only key bound in this menu.
MenuEntry favoritesMenu()
{
    using namespace cmd;
    // The list ends on a separator after its fixed items. Anything that code adds to the pop-up it
    // finds through MenuId::Favorites therefore comes after that separator.
    return popup(QT_TRANSLATE_NOOP("Menu", "F&avorites"),
                 {
                     item(QT_TRANSLATE_NOOP("Menu", "&Add To Favorites..."), AddToFavorites, "Ctrl+D"),
                     item(QT_TRANSLATE_NOOP("Menu", "Organize Favorites..."), OrganizeFavorites),
                     popup(QT_TRANSLATE_NOOP("Menu", "Import/Export"),
                           {item(QT_TRANSLATE_NOOP("Menu", "Import Favorites..."), ImportFavorites), item(QT_TRANSLATE_NOOP("Menu", "Export Favorites..."), ExportFavorites)}),
                     separator(),
                 }, cmd::MenuId::Favorites);
}

// The Groups pop-up must stay first, because the menu bar's contract names it as this menu's first
// pop-up.
MenuEntry shortcutsMenu()
{
    using namespace cmd;
    // Add To Group is built empty and tagged MenuId::AddToGroup. The Groups list ends on a
    // separator, as Favorites does. The three Use checks at the bottom are toggles, so
    // isCheckCommand() reports them as such.
    return popup(QT_TRANSLATE_NOOP("Menu", "Short&cuts"),
                 {
                     popup(QT_TRANSLATE_NOOP("Menu", "&Groups"), {item(QT_TRANSLATE_NOOP("Menu", "&Organize Groups..."), OrganizeGroups),
                                       item(QT_TRANSLATE_NOOP("Menu", "Save Windows As Group..."), SaveWindowsAsGroup),
                                       popup(QT_TRANSLATE_NOOP("Menu", "&Add To Group"), {}, cmd::MenuId::AddToGroup), separator()}, cmd::MenuId::Groups),
                     item(QT_TRANSLATE_NOOP("Menu", "Open Startup &Group"), OpenStartupGroup),
                     item(QT_TRANSLATE_NOOP("Menu", "&Open All Links"), OpenAllLinks),
                     item(QT_TRANSLATE_NOOP("Menu", "Open &Favorite Links"), OpenFavoriteLinks),
                     item(QT_TRANSLATE_NOOP("Menu", "Open &Start Folder"), OpenStartFolder),
                     item(QT_TRANSLATE_NOOP("Menu", "Stop Open Windows"), StopOpenWindows),
                     separator(),
                     item(QT_TRANSLATE_NOOP("Menu", "Edit URL Alias"), EditAlias),
                     item(QT_TRANSLATE_NOOP("Menu", "Edit URL Shortcut"), EditShortcuts),
                     item(QT_TRANSLATE_NOOP("Menu", "Edit Quick Search..."), EditQuickSearch),
                     separator(),
                     check(QT_TRANSLATE_NOOP("Menu", "Use URL Alias"), UseAlias),
                     check(QT_TRANSLATE_NOOP("Menu", "Use URL Shortcut"), UseShortcuts),
                     check(QT_TRANSLATE_NOOP("Menu", "Use 3721 Chinese URL"), Use3721),
                 }, cmd::MenuId::Shortcuts);
}

// Only Ctrl+Q and Alt+P are bound in this menu. Every other entry is reached through the menu or
// through a tool button.
MenuEntry optionsMenu()
{
    using namespace cmd;
    // "Favorites&&Links" doubles the ampersand so that Qt shows one literal '&' and does not read
    // it as a mnemonic mark. The Translate and Web Proxy pop-ups are built empty and tagged with
    // their MenuIds, so their items come from code. The Browse Modes, Open in New Window and Page
    // Download Control pop-ups carry no tag. Several of these checks, such as NextTab, LoadImages,
    // UseProxy and UseWebProxy, also have tool buttons, which show the same check state through
    // isCheckCommand().
    return popup(QT_TRANSLATE_NOOP("Menu", "&Options"),
                 {
                     item(QT_TRANSLATE_NOOP("Menu", "Paravel Options..."), Options),
                     popup(QT_TRANSLATE_NOOP("Menu", "Browse Modes"), {check(QT_TRANSLATE_NOOP("Menu", "User Default"), BrowseModeUser), check(QT_TRANSLATE_NOOP("Menu", "News"), BrowseModeNews),
                                            check(QT_TRANSLATE_NOOP("Menu", "Standard"), BrowseModeStandard)}),
                     popup(QT_TRANSLATE_NOOP("Menu", "Open in New Window"),
                           {check(QT_TRANSLATE_NOOP("Menu", "New Addresses"), NewAddresses), check(QT_TRANSLATE_NOOP("Menu", "Links in Pages"), LinksInPages),
                            check(QT_TRANSLATE_NOOP("Menu", "Favorites&&Links"), FavoritesLinks), check(QT_TRANSLATE_NOOP("Menu", "Histories"), Histories),
                            check(QT_TRANSLATE_NOOP("Menu", "Local Files"), LocalFiles)}),
                     check(QT_TRANSLATE_NOOP("Menu", "Activate New Window"), ActivateNewWindow),
                     check(QT_TRANSLATE_NOOP("Menu", "Ask Where to Save Downloads"), AskDownloadFolder),
                     check(QT_TRANSLATE_NOOP("Menu", "Next"), NextTab),
                     popup(QT_TRANSLATE_NOOP("Menu", "Page Download Control"),
                           {check(QT_TRANSLATE_NOOP("Menu", "Load &Images(Current Window)"), LoadImages),
                            check(QT_TRANSLATE_NOOP("Menu", "Load &Videos(Current Window)"), LoadVideos),
                            check(QT_TRANSLATE_NOOP("Menu", "Load &Sounds(Current Window)"), LoadSounds),
                            check(QT_TRANSLATE_NOOP("Menu", "Allow S&cripts(Current Window)"), AllowScripts),
                            check(QT_TRANSLATE_NOOP("Menu", "Allow Java Applet(Current Window)"), AllowJava),
                            check(QT_TRANSLATE_NOOP("Menu", "Allow ActiveX(Current Window)"), AllowActiveX)}),
                     separator(),
                     item(QT_TRANSLATE_NOOP("Menu", "Add to &Popup Filter"), AddToPopupFilter, "Ctrl+Q"),
                     check(QT_TRANSLATE_NOOP("Menu", "E&able Popup Filter List"), EnablePopupList),
                     item(QT_TRANSLATE_NOOP("Menu", "&Edit Filter List..."), EditFilterList),
                     check(QT_TRANSLATE_NOOP("Menu", "Enable Auto Popup Filter(Current Window)"), AutoPopupFilter, "Alt+P"),
                     check(QT_TRANSLATE_NOOP("Menu", "Enable Content Filter"), ContentFilter),
                     separator(),
                     check(QT_TRANSLATE_NOOP("Menu", "Use &Proxy Server"), UseProxy),
                     item(QT_TRANSLATE_NOOP("Menu", "Quick P&roxy Setting"), QuickProxySetting),
                     item(QT_TRANSLATE_NOOP("Menu", "Export Proxy List..."), ExportProxies),
                     item(QT_TRANSLATE_NOOP("Menu", "Import Proxy List..."), ImportProxies),
                     check(QT_TRANSLATE_NOOP("Menu", "Use Web Proxy/Translate"), UseWebProxy),
                     popup(QT_TRANSLATE_NOOP("Menu", "Translate(Current Window)"), {}, cmd::MenuId::Translators),
                     popup(QT_TRANSLATE_NOOP("Menu", "&Web Proxy(Current Window)"), {}, cmd::MenuId::WebProxies),
                     separator(),
                     item(QT_TRANSLATE_NOOP("Menu", "Set as Default Browser..."), DefaultBrowser),
                 }, cmd::MenuId::Options);
}

}  // namespace command::tables
