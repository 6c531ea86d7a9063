/*
 * Builds the list of download tools from two built-in entries plus those numbered in section
 * DownloadTool, and checks a chosen name against that list.
 */
#include "settings/DownloadTools.h"

#include "settings/Text.h"

namespace settings {

std::vector<DownloadTool> loadDownloadTools(const platform::PrivateProfile& ini)
{
    std::vector<DownloadTool> tools = {
        {QStringLiteral("NetAnts"), QStringLiteral("NetAnts.IE.Monitor")},
        {QStringLiteral("FlashGet"), QStringLiteral("Jccatch.IeCatch2.1")},
    };
    // Numbering starts at 1 and stops at the first empty PID; a missing DT leaves that tool's name
    // empty.
    for (int n = 1;; ++n) {
        const std::string id = ini.readString("DownloadTool", numbered("PID", n), "");
        if (id.empty())
            break;
        tools.push_back({fromProfile(ini.readString("DownloadTool", numbered("DT", n), "")), fromProfile(id)});
    }
    return tools;
}

QString validDownloadTool(const QString& chosen, const std::vector<DownloadTool>& tools)
{
    for (const DownloadTool& t : tools) {
        if (t.name == chosen)
            return chosen;
    }
    return QString();
}

}  // namespace settings
