#pragma once

#include "platform/PrivateProfile.h"

#include <QString>

#include <map>

namespace settings {

using StringTable = std::map<QString, QString>;

// Section Alias of Paravel.ini: pairs `A`i (name) and `U`i (URL), i from 0, up to the first
// missing or empty one. Saving writes the table in order and then one empty pair as the end
// mark; keys of a longer, older table stay in the file behind it and are never read.
StringTable loadAliases(const platform::PrivateProfile& ini);
void saveAliases(const StringTable& aliases, platform::PrivateProfile& ini);

}  // namespace settings
