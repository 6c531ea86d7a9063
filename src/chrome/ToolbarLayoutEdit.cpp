/*
 * Edits a toolbar order as two lists of table indexes. The constructor builds current_ from the
 * stored order plus a trailing kEnd. It builds available_ from kSeparator plus each non-separator
 * row not already in that order. The move methods only shift indexes between and within the two
 * lists, keeping kSeparator first in available_ and kEnd last in current_.
 */
#include "chrome/ToolbarLayoutEdit.h"

#include "command/ToolButtonTable.h"

#include <algorithm>
#include <utility>

namespace chrome {

namespace {

// A separator row of the table: what a separator added from the available list stores.
int separatorRow()
{
    const auto& table = command::toolButtonTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].command == 0)
            return static_cast<int>(i);
    }
    // With no separator row in the table, row 1 is stored.
    return 1;
}

bool isSeparator(int index)
{
    return index == ToolbarLayoutEdit::kSeparator || command::toolButtonTable()[static_cast<size_t>(index)].command == 0;
}

}  // namespace

ToolbarLayoutEdit::ToolbarLayoutEdit(const std::vector<int>& order) : current_(order)
{
    current_.push_back(kEnd);
    available_.push_back(kSeparator);
    const auto& table = command::toolButtonTable();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        if (table[static_cast<size_t>(i)].command != 0 && std::find(order.begin(), order.end(), i) == order.end())
            available_.push_back(i);
    }
}

int ToolbarLayoutEdit::add(int from, int before)
{
    if (from < 0 || from >= static_cast<int>(available_.size()))
        return -1;
    const int end = static_cast<int>(current_.size()) - 1;
    // Example: current [3, 0, 7, -1] has end 3, so before -1 or 9 inserts at 3, just ahead of the
    // end entry.
    const int at = before < 0 || before > end ? end : before;
    const int entry = available_[static_cast<size_t>(from)];
    current_.insert(current_.begin() + at, entry == kSeparator ? separatorRow() : entry);
    if (entry != kSeparator)
        available_.erase(available_.begin() + from);
    return at;
}

bool ToolbarLayoutEdit::remove(int at)
{
    if (at < 0 || at >= static_cast<int>(current_.size()) - 1)
        return false;
    const int entry = current_[static_cast<size_t>(at)];
    current_.erase(current_.begin() + at);
    // A removed separator is dropped, since the single kSeparator entry stands for all of them.
    if (!isSeparator(entry))
        available_.push_back(entry);
    return true;
}

int ToolbarLayoutEdit::moveUp(int at)
{
    if (at <= 0 || at >= static_cast<int>(current_.size()) - 1)
        return -1;
    std::swap(current_[static_cast<size_t>(at)], current_[static_cast<size_t>(at - 1)]);
    return at - 1;
}

int ToolbarLayoutEdit::moveDown(int at)
{
    // at + 1 must stay before the end entry, so in [3, 0, 7, -1] entry 2 cannot move down.
    if (at < 0 || at + 1 >= static_cast<int>(current_.size()) - 1)
        return -1;
    std::swap(current_[static_cast<size_t>(at)], current_[static_cast<size_t>(at + 1)]);
    return at + 1;
}

std::vector<int> ToolbarLayoutEdit::storedOrder() const
{
    return current_;  // the end entry is -1 already
}

}  // namespace chrome
