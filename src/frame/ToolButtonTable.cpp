#include "frame/ToolButtonTable.h"

namespace frame {

const std::vector<ToolButtonDef>& toolButtonTable()
{
    static const std::vector<ToolButtonDef> table = {
        {32980, "New", true, 9, false},  // 0
        {0, nullptr, false, -1, false},  // 1
        {32787, "Back", true, 0, true},  // 2
        {32788, "Forward", true, 1, false},  // 3
        {32778, "Stop", false, 2, false},  // 4
        {32779, "Refresh", false, 3, false},  // 5
        {32789, "Home", false, 4, false},  // 6
        {0, nullptr, false, -1, false},  // 7
        {32844, "Search", false, 5, true},  // 8
        {32793, "Favorites", false, 6, true},  // 9
        {32842, "History", false, 12, true},  // 10
        {32964, "Folder", false, 23, true},  // 11
        {32969, "Resource", false, 24, true},  // 12
        {0, nullptr, false, -1, false},  // 13
        {32800, "B/Mode", true, 25, false},  // 14
        {57607, "Print", false, 7, false},  // 15
        {32821, "Email", true, 13, false},  // 16
        {32795, "Font", true, 8, false},  // 17
        {32799, "Encode", true, 14, false},  // 18
        {32808, "Image", true, 10, false},  // 19
        {32845, "Full Screen", false, 11, false},  // 20
        {57652, "VTile", false, 15, false},  // 21
        {57651, "HTile", false, 16, false},  // 22
        {32830, "WProxy", true, 17, false},  // 23
        {32828, "Proxy", true, 18, false},  // 24
        {32780, "Offline", false, 19, false},  // 25
        {0, nullptr, false, -1, false},  // 26
        {32892, "Open", false, 21, false},  // 27
        {32960, "Edit", true, 20, false},  // 28
        {32962, "Stop Open", false, 22, false},  // 29
        {32974, "Scroll", true, 26, false},  // 30
        {32777, "Save As", false, 28, false},  // 31
        {32975, "Undo", true, 27, false},  // 32
        {57634, "Copy", false, 29, false},  // 33
        {32807, "Options", false, 30, false},  // 34
        {32879, "Stop All", false, 31, false},  // 35
        {32876, "Refresh All", false, 32, false},  // 36
        {32991, "BG Color", true, 33, false},  // 37
        {33024, "Group", false, 34, false},  // 38
        {57636, "Find", false, 35, false},  // 39
        {32878, "Next", false, 36, false},  // 40
        {32952, "Preview", false, 37, false},  // 41
        {32827, "Clean Histories", true, 38, false},  // 42
        {32829, "Set Proxy", false, 39, false},  // 43
    };
    return table;
}

std::vector<int> toolBarOrder(const std::vector<int>& storedValues)
{
    const int size = static_cast<int>(toolButtonTable().size());
    std::vector<int> order;
    if (storedValues.empty() || storedValues.front() == -5) {
        for (int i = 0; i < size; ++i)
            order.push_back(i);
        return order;
    }
    for (int v : storedValues) {
        if (v < 0 || v >= size)
            break;
        order.push_back(v);
    }
    return order;
}

}  // namespace frame
