#include "command/MenuLayout.h"

#include "command/CommandIds.h"
#include "command/EncodingTable.h"

#include <QCoreApplication>

namespace command {

namespace {

MenuEntry item(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, false, cmd::MenuId::None, 0};
}
MenuEntry check(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, true, cmd::MenuId::None, 0};
}
MenuEntry popup(const char* text, std::vector<MenuEntry> children, cmd::MenuId id = cmd::MenuId::None)
{
    return MenuEntry{text, 0, nullptr, std::move(children), false, id, 0};
}
// An entry that shows the key of another command (one that does the same job elsewhere).
MenuEntry withKeyOf(MenuEntry entry, int command)
{
    entry.showsKeyOf = command;
    return entry;
}
MenuEntry separator()
{
    return MenuEntry{};
}

// The text encodings, the engine's own choice first.
std::vector<MenuEntry> encodingEntries()
{
    std::vector<MenuEntry> entries;
    const auto& table = encodingTable();
    for (size_t i = 0; i < table.size(); ++i) {
        entries.push_back(check(table[i].label, cmd::EncodingFirst + static_cast<int>(i)));
        if (i == 0)
            entries.push_back(separator());
    }
    return entries;
}

std::vector<MenuEntry> build()
{
    using namespace cmd;
    return {
        popup(QT_TRANSLATE_NOOP("Menu", "&File"),
              {
                  popup(QT_TRANSLATE_NOOP("Menu", "&New"), {item(QT_TRANSLATE_NOOP("Menu", "&Blank"), NewBlank), item(QT_TRANSLATE_NOOP("Menu", "&Home Page"), NewHome),
                                 item(QT_TRANSLATE_NOOP("Menu", "&Current Page"), NewCurrent)}),
                  item(QT_TRANSLATE_NOOP("Menu", "&Open..."), Open, "Ctrl+O"),
                  item(QT_TRANSLATE_NOOP("Menu", "&From Clipboard"), FromClipboard, "Ctrl+Shift+N"),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "&Save As..."), SaveAs, "Ctrl+S"),
                  item(QT_TRANSLATE_NOOP("Menu", "Save &HTML..."), SaveHtml, "Alt+S"),
                  item(QT_TRANSLATE_NOOP("Menu", "Quick Save..."), QuickSave, "Ctrl+E"),
                  item(QT_TRANSLATE_NOOP("Menu", "Auto Save"), AutoSave, "Ctrl+Alt+S"),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "Page by Email..."), PageByEmail),
                  item(QT_TRANSLATE_NOOP("Menu", "Link by Email..."), LinkByEmail),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "Pa&ge Setup"), PageSetup),
                  item(QT_TRANSLATE_NOOP("Menu", "&Print..."), Print, "Ctrl+P"),
                  item(QT_TRANSLATE_NOOP("Menu", "Print Pre&view"), PrintPreview),
                  item(QT_TRANSLATE_NOOP("Menu", "Property..."), Properties),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "&Close"), Close, "Ctrl+W"),
                  item(QT_TRANSLATE_NOOP("Menu", "Close &All"), CloseAll, "Ctrl+Shift+W"),
                  item(QT_TRANSLATE_NOOP("Menu", "Close All - &Keep Current"), CloseAllKeepCurrent),
                  separator(),
                  check(QT_TRANSLATE_NOOP("Menu", "Work &Offline"), WorkOffline),
                  item(QT_TRANSLATE_NOOP("Menu", "E&xit"), Exit),
              }, cmd::MenuId::File),
        popup(QT_TRANSLATE_NOOP("Menu", "&Edit"),
              {
                  item(QT_TRANSLATE_NOOP("Menu", "C&ut"), Cut, "Ctrl+X"),
                  item(QT_TRANSLATE_NOOP("Menu", "&Copy"), Copy, "Ctrl+C"),
                  item(QT_TRANSLATE_NOOP("Menu", "&Paste"), Paste, "Ctrl+V"),
                  item(QT_TRANSLATE_NOOP("Menu", "Select All..."), SelectAll, "Ctrl+A"),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "&Find on this page..."), Find, "Ctrl+F"),
                  item(QT_TRANSLATE_NOOP("Menu", "Find &Next"), FindNext, "Ctrl+G"),
                  item(QT_TRANSLATE_NOOP("Menu", "Find Pre&vious"), FindPrevious, "Ctrl+Shift+G"),
                  separator(),
                  popup(QT_TRANSLATE_NOOP("Menu", "Undo Close"), {item(QT_TRANSLATE_NOOP("Menu", "&UnClose the recently closed window"), UndoClose, "Alt+Z"), separator()}, cmd::MenuId::UndoClose),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "E&dit"), EditPage),
                  item(QT_TRANSLATE_NOOP("Menu", "S&ource"), ViewSource),
              }, cmd::MenuId::Edit),
        popup(QT_TRANSLATE_NOOP("Menu", "&View"),
              {
                  popup(QT_TRANSLATE_NOOP("Menu", "&Toolbars"),
                        {check(QT_TRANSLATE_NOOP("Menu", "&Standard Buttons"), ToolBar), check(QT_TRANSLATE_NOOP("Menu", "&Address Bar"), AddressBar),
                         check(QT_TRANSLATE_NOOP("Menu", "&Links"), LinksBar), check(QT_TRANSLATE_NOOP("Menu", "F&avorites Bar"), FavoritesBar),
                         check(QT_TRANSLATE_NOOP("Menu", "&External Tools"), ExternalToolBar), check(QT_TRANSLATE_NOOP("Menu", "Tas&k Bar"), TabBand),
                         check(QT_TRANSLATE_NOOP("Menu", "Status &Bar"), StatusBar), separator(),
                         item(QT_TRANSLATE_NOOP("Menu", "Customize Tool Bar"), CustomizeToolBar),
                         popup(QT_TRANSLATE_NOOP("Menu", "Customize System Buttons"),
                               {check(QT_TRANSLATE_NOOP("Menu", "Pre Window"), SystemButtonFirst), check(QT_TRANSLATE_NOOP("Menu", "Next Window"), SystemButtonFirst + 1),
                                check(QT_TRANSLATE_NOOP("Menu", "Close All"), SystemButtonFirst + 2), check(QT_TRANSLATE_NOOP("Menu", "Minimize"), SystemButtonFirst + 3),
                                check(QT_TRANSLATE_NOOP("Menu", "Restore"), SystemButtonFirst + 4), check(QT_TRANSLATE_NOOP("Menu", "Close"), SystemButtonFirst + 5)})}),
                  popup(QT_TRANSLATE_NOOP("Menu", "Explore Bar"),
                        {check(QT_TRANSLATE_NOOP("Menu", "&Search"), ExplorerSearch), check(QT_TRANSLATE_NOOP("Menu", "&History"), ExplorerHistory),
                         check(QT_TRANSLATE_NOOP("Menu", "&Favorites"), ExplorerFavorites), check(QT_TRANSLATE_NOOP("Menu", "F&older"), ExplorerFolder),
                         check(QT_TRANSLATE_NOOP("Menu", "Resource"), ExplorerResource)}),
                  separator(),
                  withKeyOf(check(QT_TRANSLATE_NOOP("Menu", "&Full Screen"), FullScreen), functionKey(11)),
                  item(QT_TRANSLATE_NOOP("Menu", "H&idden"), Hidden, "Alt+`"),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "&Back"), Back, "Alt+Left"),
                  item(QT_TRANSLATE_NOOP("Menu", "&Forward"), Forward, "Alt+Right"),
                  item(QT_TRANSLATE_NOOP("Menu", "&Start Page"), StartPage, "Alt+Home"),
                  item(QT_TRANSLATE_NOOP("Menu", "Stop"), Stop, "Esc"),
                  withKeyOf(item(QT_TRANSLATE_NOOP("Menu", "Refresh"), Refresh), functionKey(5)),
                  item(QT_TRANSLATE_NOOP("Menu", "Refres&h All"), RefreshAll),
                  item(QT_TRANSLATE_NOOP("Menu", "Stop All"), StopAll),
                  separator(),
                  popup(QT_TRANSLATE_NOOP("Menu", "Text Size"), {check(QT_TRANSLATE_NOOP("Menu", "Largest"), FontLargest), check(QT_TRANSLATE_NOOP("Menu", "Larger"), FontLargest + 1),
                                      check(QT_TRANSLATE_NOOP("Menu", "Medium"), FontLargest + 2), check(QT_TRANSLATE_NOOP("Menu", "Smaller"), FontLargest + 3),
                                      check(QT_TRANSLATE_NOOP("Menu", "Smallest"), FontLargest + 4), separator(),
                                      item(QT_TRANSLATE_NOOP("Menu", "Zoom &In"), ZoomIn, "Ctrl++"), item(QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), ZoomOut, "Ctrl+-"),
                                      item(QT_TRANSLATE_NOOP("Menu", "&Reset Zoom"), ZoomReset, "Ctrl+0")}),
                  popup(QT_TRANSLATE_NOOP("Menu", "Encoding"), encodingEntries()),
                  separator(),
                  check(QT_TRANSLATE_NOOP("Menu", "Display Local IP Address"), DisplayIp),
                  check(QT_TRANSLATE_NOOP("Menu", "Display Available Memory Resource"), DisplayMemory),
                  check(QT_TRANSLATE_NOOP("Menu", "Display Modem Speed"), DisplaySpeed),
                  check(QT_TRANSLATE_NOOP("Menu", "Don't Display scroll text in Statusbar"), NoScrollText),
              }, cmd::MenuId::View),
        popup(QT_TRANSLATE_NOOP("Menu", "F&avorites"),
              {
                  item(QT_TRANSLATE_NOOP("Menu", "&Add To Favorites..."), AddToFavorites),
                  item(QT_TRANSLATE_NOOP("Menu", "Organize Favorites..."), OrganizeFavorites),
                  popup(QT_TRANSLATE_NOOP("Menu", "Import/Export"),
                        {item(QT_TRANSLATE_NOOP("Menu", "Import Favorites..."), ImportFavorites), item(QT_TRANSLATE_NOOP("Menu", "Export Favorites..."), ExportFavorites)}),
                  separator(),
              }, cmd::MenuId::Favorites),
        popup(QT_TRANSLATE_NOOP("Menu", "Short&cuts"),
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
              }, cmd::MenuId::Shortcuts),
        popup(QT_TRANSLATE_NOOP("Menu", "&Options"),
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
              }, cmd::MenuId::Options),
        popup(QT_TRANSLATE_NOOP("Menu", "&Tools"),
              {
                  item(QT_TRANSLATE_NOOP("Menu", "&Downloads"), Downloads, "Ctrl+J"),
                  item(QT_TRANSLATE_NOOP("Menu", "Links List..."), LinksList, "Alt+L"),
                  item(QT_TRANSLATE_NOOP("Menu", "Simple Collector..."), Collector),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "Fill Current Form"), FillForm, "Alt+Q"),
                  item(QT_TRANSLATE_NOOP("Menu", "Save Current Form Data"), SaveFormData, "Ctrl+Alt+1"),
                  item(QT_TRANSLATE_NOOP("Menu", "Save Current Form Data as General Form"), SaveGeneralForm, "Ctrl+Alt+2"),
                  separator(),
                  popup(QT_TRANSLATE_NOOP("Menu", "&Auto Scrolling"),
                        {check(QT_TRANSLATE_NOOP("Menu", "&Current Window Uses Auto Scrolling"), AutoScroll),
                         check(QT_TRANSLATE_NOOP("Menu", "Auto Scrolling after downloading"), AutoScrollAfterDownload),
                         check(QT_TRANSLATE_NOOP("Menu", "All Windows Use Auto Scrolling"), AllWindowsAutoScroll), separator(),
                         check(QT_TRANSLATE_NOOP("Menu", "&Slow"), ScrollSlow), check(QT_TRANSLATE_NOOP("Menu", "&Medium"), ScrollSlow + 1), check(QT_TRANSLATE_NOOP("Menu", "&Fast"), ScrollSlow + 2),
                         check(QT_TRANSLATE_NOOP("Menu", "Use Mouse to Control Speed"), MouseControlsSpeed)}),
                  check(QT_TRANSLATE_NOOP("Menu", "Use Auto Refresh"), AutoRefresh),
                  item(QT_TRANSLATE_NOOP("Menu", "Set Refresh Frequency"), RefreshFrequency),
                  popup(QT_TRANSLATE_NOOP("Menu", "Set Page &Background Color"),
                        {item(QT_TRANSLATE_NOOP("Menu", "Choose Background Color..."), ChooseBackgroundColor),
                         item(QT_TRANSLATE_NOOP("Menu", "Use Current Default Color"), CurrentDefaultColor),
                         item(QT_TRANSLATE_NOOP("Menu", "Set Default Background Color for All Windows"), DefaultColorAllWindows),
                         check(QT_TRANSLATE_NOOP("Menu", "Auto Set Background Color"), AutoBackgroundColor)}),
                  popup(QT_TRANSLATE_NOOP("Menu", "Set Background Pic"), {check(QT_TRANSLATE_NOOP("Menu", "None"), BackgroundPicNone)}),
                  popup(QT_TRANSLATE_NOOP("Menu", "&Clean System"),
                        {item(QT_TRANSLATE_NOOP("Menu", "&Clean Cookies"), CleanCookies), item(QT_TRANSLATE_NOOP("Menu", "Clean C&ache"), CleanCache),
                         item(QT_TRANSLATE_NOOP("Menu", "Clean &History"), CleanHistory), item(QT_TRANSLATE_NOOP("Menu", "Clean A&ddresses"), CleanAddresses),
                         item(QT_TRANSLATE_NOOP("Menu", "Clean Paravel Form Data"), CleanFormData), separator(), item(QT_TRANSLATE_NOOP("Menu", "Clean A&ll"), CleanAll)}),
                  popup(QT_TRANSLATE_NOOP("Menu", "External &Utilities"), {item(QT_TRANSLATE_NOOP("Menu", "Utility &Manager"), UtilityManager), separator()}, cmd::MenuId::ExternalUtilities),
                  separator(),
                  item(QT_TRANSLATE_NOOP("Menu", "E-&Mail"), Mail),
                  item(QT_TRANSLATE_NOOP("Menu", "Address &Book"), AddressBook),
                  item(QT_TRANSLATE_NOOP("Menu", "&Synchronize..."), Synchronize),
              }, cmd::MenuId::Tools),
        popup(QT_TRANSLATE_NOOP("Menu", "&Window"),
              {
                  item(QT_TRANSLATE_NOOP("Menu", "&Cascade"), Cascade),
                  item(QT_TRANSLATE_NOOP("Menu", "&Tile Horizontal"), TileHorizontal),
                  item(QT_TRANSLATE_NOOP("Menu", "Tile &Vertical"), TileVertical, "Ctrl+T"),
                  separator(),
                  check(QT_TRANSLATE_NOOP("Menu", "&Lock"), LockWindow, "Alt+X"),
                  item(QT_TRANSLATE_NOOP("Menu", "Minimize"), MinimizeWindow),
                  item(QT_TRANSLATE_NOOP("Menu", "Restore"), RestoreWindow),
                  item(QT_TRANSLATE_NOOP("Menu", "Pre Window"), PreviousWindow),
                  item(QT_TRANSLATE_NOOP("Menu", "Next Window"), NextWindow),
                  separator(),
              }, cmd::MenuId::Window),
        popup(QT_TRANSLATE_NOOP("Menu", "&Help"), {item(QT_TRANSLATE_NOOP("Menu", "&About Paravel..."), About)}, cmd::MenuId::Help),
    };
}

std::vector<MenuEntry> buildTabMenu()
{
    using namespace cmd;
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
std::vector<MenuEntry> buildFavoriteUrlMenu()
{
    using namespace cmd;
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
std::vector<MenuEntry> buildFavoriteFolderMenu()
{
    using namespace cmd;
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

std::vector<KeyBinding> buildKeyBindings()
{
    using namespace cmd;
    std::vector<KeyBinding> keys = {
        {NewWindowKey, {"Ctrl+N"}},
        // Keys that walk the tabs in tab order. They are the frame's own shortcuts, so the page
        // area never sees Ctrl+Tab and its own window switcher stays out of the way. Shift+Tab
        // comes as Backtab; the shortcut map matches it to Shift+Tab.
        {NextWindow, {"Ctrl+Tab", "Ctrl+PgDown"}},
        {PreviousWindow, {"Ctrl+Shift+Tab", "Ctrl+PgUp"}},
        {TabFirst, {"Alt+1"}},
        {TabFirst + 1, {"Alt+2"}},
        {TabFirst + 2, {"Alt+3"}},
        {TabFirst + 3, {"Alt+4"}},
        {TabFirst + 4, {"Alt+5"}},
        {TabFirst + 5, {"Alt+6"}},
        {TabFirst + 6, {"Alt+7"}},
        {TabFirst + 7, {"Alt+8"}},
        {LastTab, {"Alt+9"}},
        // Ctrl+= zooms in too: the key that carries '+' without Shift on many keyboards.
        {ZoomIn, {"Ctrl+="}},
        // Alt+D, like F6 without a shortcut of its own: the focus into the address box.
        {FocusAddress, {"Alt+D"}},
        {Open, {"Ctrl+L"}},
    };
    static const char* const fKeys[FunctionKeyCount] = {"F2", "F3", "F4", "F5", "F6", "F7",
                                                         "F8", "F9", "F10", "F11", "F12"};
    static const char* const ctrlFKeys[FunctionKeyCount] = {"Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5",
                                                            "Ctrl+F6", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9",
                                                            "Ctrl+F10", "Ctrl+F11", "Ctrl+F12"};
    for (int i = 0; i < FunctionKeyCount; ++i) {
        keys.push_back({FunctionKeyFirst + i, {fKeys[i]}});
        keys.push_back({CtrlFunctionKeyFirst + i, {ctrlFKeys[i]}});
    }
    return keys;
}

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
    static const std::vector<MenuEntry> menu = build();
    return menu;
}

const std::vector<MenuEntry>& tabMenu()
{
    static const std::vector<MenuEntry> menu = buildTabMenu();
    return menu;
}

const std::vector<MenuEntry>& favoriteUrlMenu()
{
    static const std::vector<MenuEntry> menu = buildFavoriteUrlMenu();
    return menu;
}

const std::vector<MenuEntry>& favoriteFolderMenu()
{
    static const std::vector<MenuEntry> menu = buildFavoriteFolderMenu();
    return menu;
}

const std::vector<KeyBinding>& keyBindings()
{
    static const std::vector<KeyBinding> keys = buildKeyBindings();
    return keys;
}

const char* shownKey(const MenuEntry& entry)
{
    if (entry.shortcut)
        return entry.shortcut;
    if (entry.showsKeyOf == 0)
        return nullptr;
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
