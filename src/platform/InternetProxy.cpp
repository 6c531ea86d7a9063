/*
 * Turns the option's proxy string into the application proxy. networkProxyFor splits the string
 * into entries and takes a bare host:port at once. Failing that, it takes the first http= entry,
 * else the first socks= entry. proxyAt then parses that entry's host and port, and set applies the
 * result process-wide, running the change hook only when it succeeded.
 */
#include "platform/InternetProxy.h"

#include <QRegularExpression>

namespace platform {

namespace {

// "host:port" (a scheme in front is dropped) with the port given or the scheme's usual one.
std::optional<QNetworkProxy> proxyAt(QNetworkProxy::ProxyType type, QString hostPort, quint16 usualPort)
{
    hostPort = hostPort.trimmed();
    if (const qsizetype scheme = hostPort.indexOf(QLatin1String("://")); scheme >= 0)
        hostPort = hostPort.mid(scheme + 3);
    while (hostPort.endsWith(QLatin1Char('/')))
        hostPort.chop(1);
    QString host = hostPort;
    quint16 port = usualPort;
    if (const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        bool ok = false;
        const uint value = hostPort.mid(colon + 1).toUInt(&ok);
        // A port that is not a number from 1 to 65535, as in "proxy:0" or "proxy:x", gives no
        // proxy rather than the usual port.
        if (!ok || value == 0 || value > 65535)
            return std::nullopt;
        host = hostPort.left(colon);
        port = static_cast<quint16>(value);
    }
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (!hostName.match(host).hasMatch())
        return std::nullopt;
    return QNetworkProxy(type, host, port);
}

}  // namespace

std::optional<QNetworkProxy> networkProxyFor(const QString& proxyString)
{
    const QStringList entries =
        proxyString.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    QString http, socks;
    for (const QString& entry : entries) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        // A bare entry wins even after earlier scheme entries, and later entries are never looked
        // at.
        if (eq < 0)  // one proxy for every scheme
            return proxyAt(QNetworkProxy::HttpProxy, entry, 80);
        const QString scheme = entry.left(eq).toLower();
        if (scheme == QLatin1String("http") && http.isEmpty())
            http = entry.mid(eq + 1);
        else if (scheme == QLatin1String("socks") && socks.isEmpty())
            socks = entry.mid(eq + 1);
    }
    if (!http.isEmpty())
        return proxyAt(QNetworkProxy::HttpProxy, http, 80);
    if (!socks.isEmpty())
        return proxyAt(QNetworkProxy::Socks5Proxy, socks, 1080);
    return std::nullopt;
}

bool InternetProxy::set(const ProxyOption& option)
{
    // Direct access replaces any earlier proxy with NoProxy.
    QNetworkProxy applied(QNetworkProxy::NoProxy);
    if (option.access == ProxyOption::Proxy) {
        const auto proxy = networkProxyFor(option.proxy);
        if (!proxy)
            return false;
        applied = *proxy;
    }
    option_ = option;
    QNetworkProxy::setApplicationProxy(applied);
    if (changed_)
        changed_();
    return true;
}

}  // namespace platform
