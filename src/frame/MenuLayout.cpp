/*
 * Builds the main menu tree, the tab context menu and a list of extra key bindings, each only
 * once, on first use, and keeps them as function-local statics. Each menu entry can carry its own
 * shortcut text or name another command whose key it shows; shownKey resolves that by searching
 * the main menu first and the extra bindings second. menuCommandIds flattens the main menu
 * depth-first into its command ids. All shortcut strings are plain text; nothing here registers a
 * key with the window system.
 */
#include "frame/MenuLayout.h"

#include "frame/CommandIds.h"

namespace frame {

namespace {

// Plain command entry: not checkable, no menu id, and no borrowed key.
MenuEntry item(const char* text, int id, const char* shortcut = nullptr)
{
    // Field order here is text, id, shortcut, children, checkable, menu id, borrowed-key command;
    // the other helpers fill the same order.
    return MenuEntry{text, id, shortcut, {}, false, cmd::MenuId::None, 0};
}
// Same as item, but checkable, so the menu shows a check state for it.
MenuEntry check(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, true, cmd::MenuId::None, 0};
}
// A pop-up has command id 0, so collect never counts it; its MenuId, when given, is what marks it
// apart from other pop-ups.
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
// Value-initialised, so text is nullptr, which is what marks a separator.
MenuEntry separator()
{
    return MenuEntry{};
}

// The numbered groups below use offsets from one first id, so those ids have to be consecutive:
// for example, "Medium" under Text Size is FontLargest + 2, and "Close" under Customize System
// Buttons is SystemButtonFirst + 5.
std::vector<MenuEntry> build()
{
    using namespace cmd;
    return {
        popup("&File",
              {
                  popup("&New", {item("&Blank", NewBlank), item("&Home Page", NewHome),
                                 item("&Current Page", NewCurrent)}),
                  item("&Open...", Open, "Ctrl+O"),
                  item("&From Clipboard", FromClipboard, "Ctrl+Shift+N"),
                  separator(),
                  item("&Save As...", SaveAs, "Ctrl+S"),
                  item("Save &HTML...", SaveHtml, "Alt+S"),
                  item("Quick Save...", QuickSave),
                  item("Auto Save", AutoSave),
                  separator(),
                  item("Page by Email...", PageByEmail),
                  item("Link by Email...", LinkByEmail),
                  separator(),
                  item("Pa&ge Setup", PageSetup),
                  item("&Print...", Print, "Ctrl+P"),
                  item("Print Pre&view", PrintPreview),
                  item("Property...", Properties),
                  separator(),
                  item("&Close", Close, "Ctrl+W"),
                  item("Close &All", CloseAll, "Ctrl+Shift+W"),
                  item("Close All - &Keep Current", CloseAllKeepCurrent),
                  separator(),
                  check("Work &Offline", WorkOffline),
                  item("E&xit", Exit),
              }, cmd::MenuId::File),
        popup("&Edit",
              {
                  item("C&ut", Cut, "Ctrl+X"),
                  item("&Copy", Copy, "Ctrl+C"),
                  item("&Paste", Paste, "Ctrl+V"),
                  item("Select All...", SelectAll, "Ctrl+A"),
                  separator(),
                  item("&Find on this page...", Find, "Ctrl+F"),
                  separator(),
                  popup("Undo Close", {item("&UnClose the recently closed window", UndoClose, "Alt+Z"), separator()}, cmd::MenuId::UndoClose),
                  separator(),
                  item("E&dit", EditPage),
                  item("S&ource", ViewSource),
              }, cmd::MenuId::Edit),
        popup("&View",
              {
                  popup("&Toolbars",
                        {check("&Standard Buttons", ToolBar), check("&Address Bar", AddressBar),
                         check("&Links", LinksBar), check("F&avorites Bar", FavoritesBar),
                         check("&External Tools", ExternalToolBar), check("Tas&k Bar", TabBand),
                         check("Status &Bar", StatusBar), separator(),
                         item("Customize Tool Bar", CustomizeToolBar),
                         popup("Customize System Buttons",
                               {check("Pre Window", SystemButtonFirst), check("Next Window", SystemButtonFirst + 1),
                                check("Close All", SystemButtonFirst + 2), check("Minimize", SystemButtonFirst + 3),
                                check("Restore", SystemButtonFirst + 4), check("Close", SystemButtonFirst + 5)})}),
                  popup("Explore Bar",
                        {check("&Search", ExplorerSearch), check("&History", ExplorerHistory),
                         check("&Favorites", ExplorerFavorites), check("F&older", ExplorerFolder),
                         check("Resource", ExplorerResource)}),
                  separator(),
                  withKeyOf(check("&Full Screen", FullScreen), functionKey(11)),
                  item("H&idden", Hidden, "Alt+`"),
                  separator(),
                  item("&Back", Back, "Alt+Left"),
                  item("&Forward", Forward, "Alt+Right"),
                  item("&Start Page", StartPage, "Alt+Home"),
                  item("Stop", Stop, "Esc"),
                  withKeyOf(item("Refresh", Refresh), functionKey(5)),
                  item("Refres&h All", RefreshAll),
                  item("Stop All", StopAll),
                  separator(),
                  popup("Text Size", {check("Largest", FontLargest), check("Larger", FontLargest + 1),
                                      check("Medium", FontLargest + 2), check("Smaller", FontLargest + 3),
                                      check("Smallest", FontLargest + 4), separator(),
                                      item("Zoom &In", ZoomIn, "Ctrl++"), item("Zoom &Out", ZoomOut, "Ctrl+-"),
                                      item("&Reset Zoom", ZoomReset, "Ctrl+0")}),
                  item("Encoding", Encoding),
                  separator(),
                  check("Display Local IP Address", DisplayIp),
                  check("Display Available Memory Resource", DisplayMemory),
                  check("Display Modem Speed", DisplaySpeed),
                  check("Don't Display scroll text in Statusbar", NoScrollText),
              }, cmd::MenuId::View),
        popup("F&avorites",
              {
                  item("&Add To Favorites...", AddToFavorites),
                  item("Organize Favorites...", OrganizeFavorites),
                  popup("Import/Export",
                        {item("Import Favorites...", ImportFavorites), item("Export Favorites...", ExportFavorites)}),
                  separator(),
              }, cmd::MenuId::Favorites),
        popup("Short&cuts",
              {
                  popup("&Groups", {item("&Organize Groups...", OrganizeGroups),
                                    item("Save Windows As Group...", SaveWindowsAsGroup),
                                    popup("&Add To Group", {}, cmd::MenuId::AddToGroup), separator()}, cmd::MenuId::Groups),
                  item("Open Startup &Group", OpenStartupGroup),
                  item("&Open All Links", OpenAllLinks),
                  item("Open &Favorite Links", OpenFavoriteLinks),
                  item("Open &Start Folder", OpenStartFolder),
                  item("Stop Open Windows", StopOpenWindows),
                  separator(),
                  item("Edit URL Alias", EditAlias),
                  item("Edit URL Shortcut", EditShortcuts),
                  item("Edit Quick Search...", EditQuickSearch),
                  separator(),
                  check("Use URL Alias", UseAlias),
                  check("Use URL Shortcut", UseShortcuts),
                  check("Use 3721 Chinese URL", Use3721),
              }, cmd::MenuId::Shortcuts),
        popup("&Options",
              {
                  item("Paravel Options...", Options),
                  popup("Browse Modes", {check("User Default", BrowseModeUser), check("News", BrowseModeNews),
                                         check("Standard", BrowseModeStandard)}),
                  popup("Open in New Window",
                        {check("New Addresses", NewAddresses), check("Links in Pages", LinksInPages),
                         check("Favorites&&Links", FavoritesLinks), check("Histories", Histories),
                         check("Local Files", LocalFiles)}),
                  check("Activate New Window", ActivateNewWindow),
                  check("Next", NextTab),
                  popup("Page Download Control",
                        {check("Load &Images(Current Window)", LoadImages),
                         check("Load &Videos(Current Window)", LoadVideos),
                         check("Load &Sounds(Current Window)", LoadSounds),
                         check("Allow S&cripts(Current Window)", AllowScripts),
                         check("Allow Java Applet(Current Window)", AllowJava),
                         check("Allow ActiveX(Current Window)", AllowActiveX)}),
                  separator(),
                  item("Add to &Popup Filter", AddToPopupFilter, "Ctrl+Q"),
                  check("E&able Popup Filter List", EnablePopupList),
                  item("&Edit Filter List...", EditFilterList),
                  check("Enable Auto Popup Filter(Current Window)", AutoPopupFilter, "Alt+P"),
                  check("Enable Content Filter", ContentFilter),
                  separator(),
                  check("Use &Proxy Server", UseProxy),
                  item("Quick P&roxy Setting", QuickProxySetting),
                  item("Export Proxy List...", ExportProxies),
                  item("Import Proxy List...", ImportProxies),
                  check("Use Web Proxy/Translate", UseWebProxy),
                  popup("Translate(Current Window)", {}),
                  popup("&Web Proxy(Current Window)", {}),
                  separator(),
                  item("Set as Default Browser...", DefaultBrowser),
              }, cmd::MenuId::Options),
        popup("&Tools",
              {
                  item("Links List...", LinksList),
                  item("Simple Collector...", Collector),
                  separator(),
                  item("Fill Current Form", FillForm),
                  item("Save Current Form Data", SaveFormData),
                  item("Save Current Form Data as General Form", SaveGeneralForm),
                  separator(),
                  popup("&Auto Scrolling",
                        {check("&Current Window Uses Auto Scrolling", AutoScroll),
                         check("Auto Scrolling after downloading", AutoScrollAfterDownload),
                         check("All Windows Use Auto Scrolling", AllWindowsAutoScroll), separator(),
                         check("&Slow", ScrollSlow), check("&Medium", ScrollSlow + 1), check("&Fast", ScrollSlow + 2),
                         check("Use Mouse to Control Speed", MouseControlsSpeed)}),
                  check("Use Auto Refresh", AutoRefresh),
                  item("Set Refresh Frequency", RefreshFrequency),
                  popup("Set Page &Background Color",
                        {item("Choose Background Color...", ChooseBackgroundColor),
                         item("Use Current Default Color", CurrentDefaultColor),
                         item("Set Default Background Color for All Windows", DefaultColorAllWindows),
                         check("Auto Set Background Color", AutoBackgroundColor)}),
                  popup("Set Background Pic", {check("None", BackgroundPicNone)}),
                  popup("&Clean System",
                        {item("&Clean Cookies", CleanCookies), item("Clean C&ache", CleanCache),
                         item("Clean &History", CleanHistory), item("Clean A&ddresses", CleanAddresses),
                         item("Clean Paravel Form Data", CleanFormData), separator(), item("Clean A&ll", CleanAll)}),
                  popup("External &Utilities", {item("Utility &Manager", UtilityManager), separator()}, cmd::MenuId::ExternalUtilities),
                  separator(),
                  item("E-&Mail", Mail),
                  item("Address &Book", AddressBook),
                  item("&Synchronize...", Synchronize),
              }, cmd::MenuId::Tools),
        popup("&Window",
              {
                  item("&Cascade", Cascade),
                  item("&Tile Horizontal", TileHorizontal),
                  item("Tile &Vertical", TileVertical, "Ctrl+T"),
                  separator(),
                  check("&Lock", LockWindow, "Alt+X"),
                  item("Minimize", MinimizeWindow),
                  item("Restore", RestoreWindow),
                  item("Pre Window", PreviousWindow),
                  item("Next Window", NextWindow),
                  separator(),
              }, cmd::MenuId::Window),
        popup("&Help", {item("&About Paravel...", About)}, cmd::MenuId::Help),
    };
}

// Tab commands have ids of their own, but most show the key of the matching main-menu command. For
// example, the tab "Close" shows "Ctrl+W" from File > Close, and "Tab Locked" shows "Alt+X" from
// Window > Lock.
std::vector<MenuEntry> buildTabMenu()
{
    using namespace cmd;
    return {
        withKeyOf(item("Add to &Popup Filter", TabAddToPopupFilter), AddToPopupFilter),
        item("Add to Favorite", TabAddToFavorites),
        popup("&Add to Group", {}),
        item("Assign Shortcut...", TabAssignShortcut),
        item("Assign Alias...", TabAssignAlias),
        separator(),
        item("Set Sticky Name", TabStickyName),
        check("Pr&otect this Tab", TabProtect),
        withKeyOf(check("Tab &Locked", TabLock), LockWindow),
        withKeyOf(item("Tile &Vertical", TileVertical), TileVertical),
        separator(),
        withKeyOf(item("Refresh", TabRefresh), functionKey(5)),
        withKeyOf(item("Stop", TabStop), Stop),
        item("Use Auto Refresh", TabAutoRefresh),
        item("Set Refresh Frequency", TabRefreshFrequency),
        item("Auto Save", TabAutoSave),
        separator(),
        item("Close All other Unlocked Window", TabCloseOthers),
        withKeyOf(item("&Close", TabClose), Close),
    };
}

// Keys for commands that have no shortcut text in the main menu, or that need a second key.
// shownKey looks here when the menu search finds nothing.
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
    // The two tables run in step with the same index. Index 0 is "F2", so F1 gets no binding here.
    static const char* const fKeys[FunctionKeyCount] = {"F2", "F3", "F4", "F5", "F6", "F7",
                                                         "F8", "F9", "F10", "F11", "F12"};
    static const char* const ctrlFKeys[FunctionKeyCount] = {"Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5",
                                                            "Ctrl+F6", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9",
                                                            "Ctrl+F10", "Ctrl+F11", "Ctrl+F12"};
    // Each pass adds one plain and one Ctrl binding. For i = 3, FunctionKeyFirst + 3 gets "F5" and
    // CtrlFunctionKeyFirst + 3 gets "Ctrl+F5".
    for (int i = 0; i < FunctionKeyCount; ++i) {
        keys.push_back({FunctionKeyFirst + i, {fKeys[i]}});
        keys.push_back({CtrlFunctionKeyFirst + i, {ctrlFKeys[i]}});
    }
    return keys;
}

// Depth-first search that returns the first entry with this id that has its own shortcut. An entry
// with the id but no shortcut does not stop the search. It never follows an entry's borrowed key,
// so borrowing is one step only. It returns nullptr when nothing matches.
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

// Pushes each id > 0 in tree order, so pop-ups and separators are skipped. Duplicates are kept: an
// id used by two entries is pushed twice.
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
    // A static local is initialised once, on first call, and is guarded by the language for
    // concurrent first calls. The returned reference stays valid for the rest of the run.
    static const std::vector<MenuEntry> menu = build();
    return menu;
}

const std::vector<MenuEntry>& tabMenu()
{
    static const std::vector<MenuEntry> menu = buildTabMenu();
    return menu;
}

const std::vector<KeyBinding>& keyBindings()
{
    static const std::vector<KeyBinding> keys = buildKeyBindings();
    return keys;
}

// The lookup order is the entry's own shortcut, then the borrowed command's shortcut anywhere in
// the main menu, then the first key of that command in keyBindings. The tab menu is never
// searched. For example, the tab "Refresh" has no shortcut, so the lookup goes to functionKey(5).
// If no main-menu entry has that id with a shortcut, the first string in its KeyBinding is used.
const char* shownKey(const MenuEntry& entry)
{
    if (entry.shortcut)
        return entry.shortcut;
    // A borrowed-key value of 0 means the entry borrows nothing, so the entry shows no key.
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

// Only the main menu is collected. Tab-menu ids and ids that appear only in keyBindings are not in
// the result.
std::vector<int> menuCommandIds()
{
    std::vector<int> ids;
    collect(mainMenu(), ids);
    return ids;
}

}  // namespace frame
