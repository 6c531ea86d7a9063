#include "settings/ExternalUtilities.h"

#include "settings/Text.h"

namespace settings {

namespace {

// The reader takes one pair of quotes off a value that begins and ends with one. A command
// written by hand as `"/bin/tool" -x "a b"` loses its own quotes that way and comes back as
// `/bin/tool" -x "a b`, whose first quote closes a word instead of opening one: the pair
// goes back on.
QString commandAsWritten(const QString& read)
{
    const int quote = read.indexOf(QLatin1Char('"'));
    if (quote > 0 && !read.at(quote - 1).isSpace())
        return QLatin1Char('"') + read + QLatin1Char('"');
    return read;
}

}  // namespace

std::vector<ExternalUtility> loadUtilities(const platform::PrivateProfile& ini)
{
    std::vector<ExternalUtility> list;
    for (int n = 1;; ++n) {
        const std::string name = ini.readString("ExUtils", numbered("name", n), "");
        if (name.empty())
            break;
        ExternalUtility u;
        u.name = fromProfile(name);
        u.command = commandAsWritten(fromProfile(ini.readString("ExUtils", numbered("cmds", n), "")));
        const int start = ini.readInt("ExUtils", numbered("sta", n), 0);
        u.startWithProgram = start != 0;
        u.closeWithProgram = ini.readInt("ExUtils", numbered("cls", n), start) != 0;
        list.push_back(u);
    }
    return list;
}

void saveUtilities(const std::vector<ExternalUtility>& utilities, platform::PrivateProfile& ini)
{
    int n = 1;
    for (const ExternalUtility& u : utilities) {
        ini.writeString("ExUtils", numbered("name", n), toProfile(u.name));
        // Wrapped in one pair of quotes, which the reader takes off again: a command that
        // begins and ends with a quote of its own ("/a b/x" "file") comes back whole.
        ini.writeString("ExUtils", numbered("cmds", n), '"' + toProfile(u.command) + '"');
        ini.writeInt("ExUtils", numbered("sta", n), u.startWithProgram ? 1 : 0);
        ini.writeInt("ExUtils", numbered("cls", n), u.closeWithProgram ? 1 : 0);
        ++n;
    }
    // Loading stops at the first empty name: the group after the last one ends the list.
    for (; ini.hasKey("ExUtils", numbered("name", n)); ++n) {
        for (const char* k : {"name", "cmds", "sta", "cls"})
            ini.removeKey("ExUtils", numbered(k, n));
    }
}

}  // namespace settings
