#pragma once

#include <QNetworkProxy>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The program's process-wide proxy option: direct access, or a proxy string with the list of
// addresses that should not use it.
struct ProxyOption {
    enum Access { Direct = 1, Proxy = 3 };
    Access access = Direct;
    QString proxy;   // "host:port", "socks=host:port" or per scheme "http=host:port;ftp=…"
    QString bypass;  // entries separated by spaces
};

// The proxy the engine is given for a proxy string: "host:port" an HTTP proxy, "socks=" a
// SOCKS5 proxy, of a per-scheme list the "http=" entry (else its "socks=" entry). Nothing
// when the string names no proxy the engine can use.
std::optional<QNetworkProxy> networkProxyFor(const QString& proxyString);

// The option in force for every page of the process. The engine takes the application proxy
// (type, host and port; it has no bypass list) and picks a change up at its next request, so
// a hook issues one small throw-away request after each change.
class InternetProxy {
public:
    const ProxyOption& option() const { return option_; }
    bool direct() const { return option_.access == ProxyOption::Direct; }
    // False, and nothing changes, when a proxy string names no proxy the engine can use.
    bool set(const ProxyOption& option);
    void setChangeHook(std::function<void()> hook) { changed_ = std::move(hook); }

private:
    ProxyOption option_;
    std::function<void()> changed_;
};

}  // namespace platform
