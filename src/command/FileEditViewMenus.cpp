/*
 * Builds the File, Edit and View pop-ups of the menu bar. The Encoding pop-up is generated from
 * the encoding table instead of being written out. Some groups rely on consecutive ids: system
 * buttons count up from SystemButtonFirst, text sizes from FontLargest and encodings from
 * EncodingFirst, so those ids must stay contiguous in CommandIds. Keys given here are bound on the
 * frame for their own command. An entry wrapped in withKeyOf only shows another command's key
 * beside its text.
 */
#include "command/MenuTables.h"

#include "command/CommandIds.h"
#include "command/EncodingTable.h"

#include <QCoreApplication>

namespace command::tables {

namespace {

// The text encodings, the engine's own choice first.
std::vector<MenuEntry> encodingEntries()
{
    std::vector<MenuEntry> entries;
    const auto& table = encodingTable();
    // Each row i becomes a check item with id EncodingFirst + i. The separator is pushed after the
    // item, so ids follow row indexes rather than entry positions. With the 20-row table this
    // gives 21 entries: Auto-Select, the separator, then 19 encodings with ids EncodingFirst + 1
    // to EncodingFirst + 19.
    for (size_t i = 0; i < table.size(); ++i) {
        entries.push_back(check(table[i].label, cmd::EncodingFirst + static_cast<int>(i)));
        // Row 0 is the engine's own choice, and only that row gets a separator to set it apart
        // from the named encodings.
        if (i == 0)
            entries.push_back(separator());
    }
    return entries;
}

}  // namespace

// The New pop-up carries no MenuId, so code cannot find it by tag. Work Offline is the only toggle
// in this menu, and its tool button shows the same check.
MenuEntry fileMenu()
{
    using namespace cmd;
    // The key strings are QKeySequence's portable text, for example Ctrl+Shift+N for Control,
    // Shift and N. Each one becomes a frame shortcut for the command on the same entry.
    return popup(QT_TRANSLATE_NOOP("Menu", "&File"),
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
                 }, cmd::MenuId::File);
}

// Alt+Z on the Undo Close entry binds the UndoClose command, which is also the command of the tool
// bar's Undo button.
MenuEntry editMenu()
{
    using namespace cmd;
    // The Undo Close pop-up holds one fixed item and a closing separator and is tagged
    // MenuId::UndoClose, so code can find it and add entries after the separator.
    return popup(QT_TRANSLATE_NOOP("Menu", "&Edit"),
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
                     item(QT_TRANSLATE_NOOP("Menu", "S&ource"), ViewSource, "Ctrl+U"),
                 }, cmd::MenuId::Edit);
}

// Full Screen and Refresh bind no key of their own. Through withKeyOf, shownKey() prints the key
// of the command that functionKey() names, and that key stays bound to that command.
MenuEntry viewMenu()
{
    using namespace cmd;
    // The six Customize System Buttons checks and the five text sizes are addressed as offsets
    // from one base id, so their order here decides which id each label gets. In portable text,
    // Ctrl++ is Control with the plus key, and keyBindings() adds Ctrl+= for ZoomIn as well. The
    // Explore Bar checks match the Search, Favorites, History, Folder and Resource tool buttons.
    return popup(QT_TRANSLATE_NOOP("Menu", "&View"),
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
                           {check(QT_TRANSLATE_NOOP("Menu", "&Search"), ExplorerSearch), check(QT_TRANSLATE_NOOP("Menu", "&History"), ExplorerHistory, "Ctrl+H"),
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
                 }, cmd::MenuId::View);
}

}  // namespace command::tables
