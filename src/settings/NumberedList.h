#pragma once

#include "platform/PrivateProfile.h"

#include <QStringList>

namespace settings {

// A list kept as numbered keys of one section (`popup1`, `popup2`, … or `url0`, `url1`, …).
// Loading reads from the first number up and stops at the first missing or empty value.
struct NumberedList {
    const char* section;
    const char* prefix;
    int first;
    bool trim;  // values are trimmed of white space as they are read

    QStringList load(const platform::PrivateProfile& ini) const;

    // Writes the entries from the first number up. Empty entries are left out, since one
    // would end the list at the next load and lose every entry after it; and the keys that a
    // longer list left behind are removed, since the next load would read them back.
    void save(const QStringList& entries, platform::PrivateProfile& ini) const;
};

// Section Popups of Paravel.ini: `popup1`, `popup2`, …
inline constexpr NumberedList kPopupList{"Popups", "popup", 1, false};
// Section Filter of LTUrlFilter.ini: `url0`, `url1`, …
inline constexpr NumberedList kUrlFilterList{"Filter", "url", 0, true};

}  // namespace settings
