#include "page/WebProxyRoute.h"

#include <QUrl>

namespace page {

std::optional<QString> routedAddress(const QString& address, const QString& prefix)
{
    const bool www = address.startsWith(QLatin1String("www."));
    if ((!address.startsWith(QLatin1String("http")) && !www) || prefix.isEmpty() || address.contains(prefix))
        return std::nullopt;
    const QString full = www ? QStringLiteral("http://") + address : address;
    // A placeholder in first place does not count: the address is appended.
    if (prefix.indexOf(QLatin1String("%s"), 1) > 0) {
        // The whole address as one query value: '?', '&', '#', '%', '+' and spaces reach the
        // service as part of it.
        QString out = prefix;
        return out.replace(QLatin1String("%s"), QString::fromLatin1(QUrl::toPercentEncoding(full)));
    }
    if (prefix.indexOf(QLatin1String("%S"), 1) > 0) {
        QString out = prefix;
        return out.replace(QLatin1String("%S"), full);
    }
    return prefix + full;
}

}  // namespace page
