/*
 * Reads and writes a NumberedList as consecutive numbered keys, so that whatever save writes, load
 * reads back in the same order.
 */
#include "settings/NumberedList.h"

#include "settings/Text.h"

namespace settings {

QStringList NumberedList::load(const platform::PrivateProfile& ini) const
{
    QStringList list;
    for (int n = first;; ++n) {
        const std::string value = ini.readString(section, numbered(prefix, n), "");
        if (value.empty())
            break;
        const QString entry = fromProfile(value);
        // A value of only blanks is not empty and does not end the list; with trim set it comes
        // back as an empty entry.
        list << (trim ? entry.trimmed() : entry);
    }
    return list;
}

void NumberedList::save(const QStringList& entries, platform::PrivateProfile& ini) const
{
    int n = first;
    for (const QString& entry : entries) {
        if (entry.trimmed().isEmpty())
            continue;
        ini.writeString(section, numbered(prefix, n++), toProfile(entry));
    }
    // n is the first number after the entries just written. Removal stops at the first gap: with
    // five old keys and three entries, keys 4 and 5 go.
    for (; ini.hasKey(section, numbered(prefix, n)); ++n)
        ini.removeKey(section, numbered(prefix, n));
}

}  // namespace settings
