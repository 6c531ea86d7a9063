/*
 * Holds the table of tool bar buttons and turns a stored list of numbers into the order of the
 * buttons on the bar.
 */
#include "frame/ToolButtonTable.h"

#include "frame/CommandIds.h"

namespace frame {

// A button's number in a stored order is its index in this table, so adding or moving entries
// changes what stored orders mean. Entries with id 0, no text and image -1 carry no command. Built
// once, on the first call.
const std::vector<ToolButtonDef>& toolButtonTable()
{
    static const std::vector<ToolButtonDef> table = {
        {cmd::NewWindowButton, "New", true, 9, false},  // 0
        {0, nullptr, false, -1, false},  // 1
        {cmd::Back, "Back", true, 0, true},  // 2
        {cmd::Forward, "Forward", true, 1, false},  // 3
        {cmd::Stop, "Stop", false, 2, false},  // 4
        {cmd::Refresh, "Refresh", false, 3, false},  // 5
        {cmd::StartPage, "Home", false, 4, false},  // 6
        {0, nullptr, false, -1, false},  // 7
        {cmd::ExplorerSearch, "Search", false, 5, true},  // 8
        {cmd::ExplorerFavorites, "Favorites", false, 6, true},  // 9
        {cmd::ExplorerHistory, "History", false, 12, true},  // 10
        {cmd::ExplorerFolder, "Folder", false, 23, true},  // 11
        {cmd::ExplorerResource, "Resource", false, 24, true},  // 12
        {0, nullptr, false, -1, false},  // 13
        {cmd::BrowseModeButton, "B/Mode", true, 25, false},  // 14
        {cmd::Print, "Print", false, 7, false},  // 15
        {cmd::Mail, "Email", true, 13, false},  // 16
        {cmd::FontButton, "Font", true, 8, false},  // 17
        {cmd::Encoding, "Encode", true, 14, false},  // 18
        {cmd::LoadImages, "Image", true, 10, false},  // 19
        {cmd::FullScreen, "Full Screen", false, 11, false},  // 20
        {cmd::TileVertical, "VTile", false, 15, false},  // 21
        {cmd::TileHorizontal, "HTile", false, 16, false},  // 22
        {cmd::UseWebProxy, "WProxy", true, 17, false},  // 23
        {cmd::UseProxy, "Proxy", true, 18, false},  // 24
        {cmd::WorkOffline, "Offline", false, 19, false},  // 25
        {0, nullptr, false, -1, false},  // 26
        {cmd::Open, "Open", false, 21, false},  // 27
        {cmd::EditPage, "Edit", true, 20, false},  // 28
        {cmd::StopOpenWindows, "Stop Open", false, 22, false},  // 29
        {cmd::AutoScroll, "Scroll", true, 26, false},  // 30
        {cmd::SaveAs, "Save As", false, 28, false},  // 31
        {cmd::UndoClose, "Undo", true, 27, false},  // 32
        {cmd::Copy, "Copy", false, 29, false},  // 33
        {cmd::Options, "Options", false, 30, false},  // 34
        {cmd::StopAll, "Stop All", false, 31, false},  // 35
        {cmd::RefreshAll, "Refresh All", false, 32, false},  // 36
        {cmd::CurrentDefaultColor, "BG Color", true, 33, false},  // 37
        {cmd::GroupButton, "Group", false, 34, false},  // 38
        {cmd::Find, "Find", false, 35, false},  // 39
        {cmd::NextTab, "Next", false, 36, false},  // 40
        {cmd::PrintPreview, "Preview", false, 37, false},  // 41
        {cmd::CleanHistoriesButton, "Clean Histories", true, 38, false},  // 42
        {cmd::QuickProxySetting, "Set Proxy", false, 39, false},  // 43
    };
    return table;
}

std::vector<int> toolBarOrder(const std::vector<int>& storedValues)
{
    const int size = static_cast<int>(toolButtonTable().size());
    std::vector<int> order;
    // An empty list, or one that starts with -5, gives every button in table order.
    if (storedValues.empty() || storedValues.front() == -5) {
        for (int i = 0; i < size; ++i)
            order.push_back(i);
        return order;
    }
    // Reading stops at the first number outside the table, so {2, 3, -1, 5} gives {2, 3}; a list
    // that starts out of range gives an empty order.
    for (int v : storedValues) {
        if (v < 0 || v >= size)
            break;
        order.push_back(v);
    }
    return order;
}

}  // namespace frame
