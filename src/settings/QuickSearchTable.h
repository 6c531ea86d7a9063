#pragma once

#include "settings/AliasTable.h"

namespace settings {

// Section QuickSearch of LTQuickSearch.ini: pairs `N`i (short name) and `S`i (URL template
// with "%s"), i from 0, each read with at most 1023 characters, up to the first pair with
// either side missing or empty.
StringTable loadQuickSearch(const platform::PrivateProfile& file);
// The quick searches of a program folder without LTQuickSearch.ini: a few common search
// engines, which the user edits like any other.
StringTable defaultQuickSearch();
// Deletes the section and writes the rows in order, names trimmed at both ends.
void saveQuickSearch(const std::vector<std::pair<QString, QString>>& rows, platform::PrivateProfile& file);

}  // namespace settings
