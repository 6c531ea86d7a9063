/*
 * Converts between the QuickSearch section's numbered N/S pairs and a table from short names to
 * URL templates, and supplies a starting table.
 */
#include "settings/QuickSearchTable.h"

#include "settings/Text.h"

namespace settings {

namespace {
constexpr size_t kQuickSearchBuffer = 1024;
}

StringTable loadQuickSearch(const platform::PrivateProfile& file)
{
    StringTable table;
    for (int i = 0;; ++i) {
        const std::string name = file.readString("QuickSearch", numbered("N", i), "", kQuickSearchBuffer);
        const std::string url = file.readString("QuickSearch", numbered("S", i), "", kQuickSearchBuffer);
        if (name.empty() || url.empty())
            break;
        // The name is trimmed before it is used as the key, so two pairs whose names differ only
        // in outer blanks end up as one entry, holding the URL of the later pair.
        table[fromProfile(name).trimmed()] = fromProfile(url);
    }
    return table;
}

StringTable defaultQuickSearch()
{
    return {
        {QStringLiteral("b"), QStringLiteral("https://www.bing.com/search?q=%s")},
        {QStringLiteral("d"), QStringLiteral("https://duckduckgo.com/?q=%s")},
        {QStringLiteral("g"), QStringLiteral("https://www.google.com/search?q=%s")},
        {QStringLiteral("w"), QStringLiteral("https://en.wikipedia.org/w/index.php?search=%s")},
    };
}

void saveQuickSearch(const std::vector<std::pair<QString, QString>>& rows, platform::PrivateProfile& file)
{
    // Clearing the section first keeps a shorter table from leaving old pairs behind. Numbering
    // starts at 0 to match the reader.
    file.removeSection("QuickSearch");
    int i = 0;
    for (const auto& [name, url] : rows) {
        file.writeString("QuickSearch", numbered("N", i), toProfile(name.trimmed()));
        // An empty name or URL written here would end the table at this pair on the next load.
        file.writeString("QuickSearch", numbered("S", i), toProfile(url));
        ++i;
    }
}

}  // namespace settings
