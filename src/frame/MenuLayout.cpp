#include "frame/MenuLayout.h"

#include "frame/CommandIds.h"

namespace frame {

namespace {

MenuEntry item(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, false};
}
MenuEntry check(const char* text, int id, const char* shortcut = nullptr)
{
    return MenuEntry{text, id, shortcut, {}, true};
}
MenuEntry popup(const char* text, std::vector<MenuEntry> children)
{
    return MenuEntry{text, 0, nullptr, std::move(children), false};
}
MenuEntry separator()
{
    return MenuEntry{};
}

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
              }),
        popup("&Edit",
              {
                  item("C&ut", Cut, "Ctrl+X"),
                  item("&Copy", Copy, "Ctrl+C"),
                  item("&Paste", Paste, "Ctrl+V"),
                  item("Select All...", SelectAll, "Ctrl+A"),
                  separator(),
                  item("&Find on this page...", Find, "Ctrl+F"),
                  separator(),
                  popup("Undo Close", {item("&UnClose the recently closed window", UndoClose, "Alt+Z"), separator()}),
                  separator(),
                  item("E&dit", EditPage),
                  item("S&ource", ViewSource),
              }),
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
                  check("&Full Screen\tF11", FullScreen),
                  item("H&idden", Hidden, "Alt+`"),
                  separator(),
                  item("&Back", Back, "Alt+Left"),
                  item("&Forward", Forward, "Alt+Right"),
                  item("&Start Page", StartPage, "Alt+Home"),
                  item("Stop", Stop, "Esc"),
                  item("Refresh\tF5", Refresh),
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
              }),
        popup("F&avorites",
              {
                  item("&Add To Favorites...", AddToFavorites),
                  item("Organize Favorites...", OrganizeFavorites),
                  popup("Import/Export",
                        {item("Import Favorites...", ImportFavorites), item("Export Favorites...", ExportFavorites)}),
                  separator(),
              }),
        popup("Short&cuts",
              {
                  popup("&Groups", {item("&Organize Groups...", OrganizeGroups),
                                    item("Save Windows As Group...", SaveWindowsAsGroup),
                                    popup("&Add To Group", {}), separator()}),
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
              }),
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
              }),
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
                  popup("External &Utilities", {item("Utility &Manager", UtilityManager), separator()}),
                  separator(),
                  item("E-&Mail", Mail),
                  item("Address &Book", AddressBook),
                  item("&Synchronize...", Synchronize),
              }),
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
              }),
        popup("&Help", {item("&About Paravel...", About)}),
    };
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

std::vector<int> menuCommandIds()
{
    std::vector<int> ids;
    collect(mainMenu(), ids);
    return ids;
}

}  // namespace frame
