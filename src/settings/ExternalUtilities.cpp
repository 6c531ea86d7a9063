#include "settings/ExternalUtilities.h"

#include "settings/Text.h"

namespace settings {

std::vector<ExternalUtility> loadUtilities(const platform::PrivateProfile& ini)
{
    std::vector<ExternalUtility> list;
    for (int n = 1;; ++n) {
        const std::string name = ini.readString("ExUtils", numbered("name", n), "");
        if (name.empty())
            break;
        ExternalUtility u;
        u.name = fromProfile(name);
        u.command = QLatin1Char('"') + fromProfile(ini.readString("ExUtils", numbered("cmds", n), "")) +
                    QLatin1Char('"');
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
        ini.writeString("ExUtils", numbered("cmds", n), toProfile(u.command));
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
