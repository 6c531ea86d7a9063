/*
 * Holds the tool bar's button definitions as one static list and turns a stored list of numbers
 * into the order in which buttons are shown. toolBarOrder() returns indexes into
 * toolButtonTable(), so a row's position is its stored number. Moving or inserting a row therefore
 * changes what every saved value means. Rows with id 0 and no label carry no command.
 */
#include "command/ToolButtonTable.h"

#include "command/CommandIds.h"

#include <QCoreApplication>

namespace command {

const std::vector<ToolButtonDef>& toolButtonTable()
{
    // The trailing comment on each row is its index, the number that toolBarOrder() stores and
    // reads back. Labels are marked for translation in context "ToolBar" and stay in source text
    // here.
    static const std::vector<ToolButtonDef> table = {
        {cmd::NewWindowButton, QT_TRANSLATE_NOOP("ToolBar", "New"), true, 9, false},  // 0
        {0, nullptr, false, -1, false},  // 1
        {cmd::Back, QT_TRANSLATE_NOOP("ToolBar", "Back"), true, 0, true},  // 2
        {cmd::Forward, QT_TRANSLATE_NOOP("ToolBar", "Forward"), true, 1, false},  // 3
        {cmd::Stop, QT_TRANSLATE_NOOP("ToolBar", "Stop"), false, 2, false},  // 4
        {cmd::Refresh, QT_TRANSLATE_NOOP("ToolBar", "Refresh"), false, 3, false},  // 5
        {cmd::StartPage, QT_TRANSLATE_NOOP("ToolBar", "Home"), false, 4, false},  // 6
        {0, nullptr, false, -1, false},  // 7
        {cmd::ExplorerSearch, QT_TRANSLATE_NOOP("ToolBar", "Search"), false, 5, true},  // 8
        {cmd::ExplorerFavorites, QT_TRANSLATE_NOOP("ToolBar", "Favorites"), false, 6, true},  // 9
        {cmd::ExplorerHistory, QT_TRANSLATE_NOOP("ToolBar", "History"), false, 12, true},  // 10
        {cmd::ExplorerFolder, QT_TRANSLATE_NOOP("ToolBar", "Folder"), false, 23, true},  // 11
        {cmd::ExplorerResource, QT_TRANSLATE_NOOP("ToolBar", "Resource"), false, 24, true},  // 12
        {0, nullptr, false, -1, false},  // 13
        {cmd::BrowseModeButton, QT_TRANSLATE_NOOP("ToolBar", "B/Mode"), true, 25, false},  // 14
        {cmd::Print, QT_TRANSLATE_NOOP("ToolBar", "Print"), false, 7, false},  // 15
        {cmd::Mail, QT_TRANSLATE_NOOP("ToolBar", "Email"), true, 13, false},  // 16
        {cmd::FontButton, QT_TRANSLATE_NOOP("ToolBar", "Font"), true, 8, false},  // 17
        {cmd::Encoding, QT_TRANSLATE_NOOP("ToolBar", "Encode"), true, 14, false},  // 18
        {cmd::LoadImages, QT_TRANSLATE_NOOP("ToolBar", "Image"), true, 10, false},  // 19
        {cmd::FullScreen, QT_TRANSLATE_NOOP("ToolBar", "Full Screen"), false, 11, false},  // 20
        {cmd::TileVertical, QT_TRANSLATE_NOOP("ToolBar", "VTile"), false, 15, false},  // 21
        {cmd::TileHorizontal, QT_TRANSLATE_NOOP("ToolBar", "HTile"), false, 16, false},  // 22
        {cmd::UseWebProxy, QT_TRANSLATE_NOOP("ToolBar", "WProxy"), true, 17, false},  // 23
        {cmd::UseProxy, QT_TRANSLATE_NOOP("ToolBar", "Proxy"), true, 18, false},  // 24
        {cmd::WorkOffline, QT_TRANSLATE_NOOP("ToolBar", "Offline"), false, 19, false},  // 25
        {0, nullptr, false, -1, false},  // 26
        {cmd::Open, QT_TRANSLATE_NOOP("ToolBar", "Open"), false, 21, false},  // 27
        {cmd::EditPage, QT_TRANSLATE_NOOP("ToolBar", "Edit"), true, 20, false},  // 28
        {cmd::StopOpenWindows, QT_TRANSLATE_NOOP("ToolBar", "Stop Open"), false, 22, false},  // 29
        {cmd::AutoScroll, QT_TRANSLATE_NOOP("ToolBar", "Scroll"), true, 26, false},  // 30
        {cmd::SaveAs, QT_TRANSLATE_NOOP("ToolBar", "Save As"), false, 28, false},  // 31
        {cmd::UndoClose, QT_TRANSLATE_NOOP("ToolBar", "Undo"), true, 27, false},  // 32
        {cmd::Copy, QT_TRANSLATE_NOOP("ToolBar", "Copy"), false, 29, false},  // 33
        {cmd::Options, QT_TRANSLATE_NOOP("ToolBar", "Options"), false, 30, false},  // 34
        {cmd::StopAll, QT_TRANSLATE_NOOP("ToolBar", "Stop All"), false, 31, false},  // 35
        {cmd::RefreshAll, QT_TRANSLATE_NOOP("ToolBar", "Refresh All"), false, 32, false},  // 36
        {cmd::CurrentDefaultColor, QT_TRANSLATE_NOOP("ToolBar", "BG Color"), true, 33, false},  // 37
        {cmd::GroupButton, QT_TRANSLATE_NOOP("ToolBar", "Group"), false, 34, false},  // 38
        {cmd::Find, QT_TRANSLATE_NOOP("ToolBar", "Find"), false, 35, false},  // 39
        {cmd::NextTab, QT_TRANSLATE_NOOP("ToolBar", "Next"), false, 36, false},  // 40
        {cmd::PrintPreview, QT_TRANSLATE_NOOP("ToolBar", "Preview"), false, 37, false},  // 41
        {cmd::CleanHistoriesButton, QT_TRANSLATE_NOOP("ToolBar", "Clean Histories"), true, 38, false},  // 42
        {cmd::QuickProxySetting, QT_TRANSLATE_NOOP("ToolBar", "Set Proxy"), false, 39, false},  // 43
    };
    return table;
}

// The result can be empty, for example when the first stored value is a negative number other than
// -5.
std::vector<int> toolBarOrder(const std::vector<int>& storedValues)
{
    const int size = static_cast<int>(toolButtonTable().size());
    std::vector<int> order;
    // An empty list, or one whose first value is -5, gives the default order. That order is every
    // index from 0 to size - 1 in table order, the id-0 rows included, which makes 44 entries for
    // this table.
    if (storedValues.empty() || storedValues.front() == -5) {
        for (int i = 0; i < size; ++i)
            order.push_back(i);
        return order;
    }
    // Otherwise values are read in order up to the first negative one. Numbers at or past the
    // table size are dropped, and duplicates are kept. Example: {2, 3, 40, 99, 5, -1, 7} gives {2,
    // 3, 40, 5}, because 99 is past the 44 rows and reading stops at -1.
    for (int v : storedValues) {
        if (v < 0)
            break;
        if (v < size)  // a number past the table is skipped
            order.push_back(v);
    }
    return order;
}

}  // namespace command
