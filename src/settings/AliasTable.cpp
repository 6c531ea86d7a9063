/*
 * Reads and writes the numbered alias pairs of section Alias, converting each string with
 * fromProfile and toProfile.
 */
#include "settings/AliasTable.h"

#include "settings/Text.h"

namespace settings {

StringTable loadAliases(const platform::PrivateProfile& ini)
{
    StringTable table;
    for (int i = 0;; ++i) {
        const QString name = fromProfile(ini.readString("Alias", numbered("A", i), "")).trimmed();
        if (name.isEmpty())
            break;
        const std::string url = ini.readString("Alias", numbered("U", i), "");
        if (url.empty())
            break;
        // Names are trimmed and kept in a std::map, so a repeated name keeps its last URL, and
        // saving writes the aliases sorted by name.
        table[name] = fromProfile(url);
    }
    return table;
}

void saveAliases(const StringTable& aliases, platform::PrivateProfile& ini)
{
    int i = 0;
    for (const auto& [name, url] : aliases) {
        ini.writeString("Alias", numbered("A", i), toProfile(name));
        ini.writeString("Alias", numbered("U", i), toProfile(url));
        ++i;
    }
    ini.writeString("Alias", numbered("A", i), "");
    ini.writeString("Alias", numbered("U", i), "");
}

}  // namespace settings
