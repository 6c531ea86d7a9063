/*
 * Reads the target address from a .url shortcut file through PrivateProfile and returns any other
 * text unchanged.
 */
#include "platform/InternetShortcut.h"

#include "platform/PrivateProfile.h"

namespace platform {

QString resolveShortcut(const QString& text, bool anyCase)
{
    if (!text.endsWith(QLatin1String(".url"), anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive))
        return text;
    const PrivateProfile shortcut(text);
    // A missing section or key gives the empty default.
    const std::string url = shortcut.readString("InternetShortcut", "URL", "");
    return QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size()));
}

}  // namespace platform
