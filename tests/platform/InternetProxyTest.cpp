/*
 * Tests networkProxyFor, which turns a proxy string in the engine's format into a QNetworkProxy or
 * refuses it. It also tests InternetProxy, which holds the proxy option and applies it as the
 * application-wide proxy.
 */
#include "platform/InternetProxy.h"

#include <gtest/gtest.h>

using platform::networkProxyFor;

TEST(InternetProxy, ProxyStringsAsTheEngineTakesThem)
{
    struct Case {
        const char* proxy;
        QNetworkProxy::ProxyType type;  // NoProxy: refused
        const char* host;
        int port;
    };
    const std::vector<Case> cases = {
        {"proxy.test:3128", QNetworkProxy::HttpProxy, "proxy.test", 3128},
        {"http://proxy.test:3128/", QNetworkProxy::HttpProxy, "proxy.test", 3128},
        {"proxy.test", QNetworkProxy::HttpProxy, "proxy.test", 80},
        {"socks=s.test:1080", QNetworkProxy::Socks5Proxy, "s.test", 1080},
        {"SOCKS=s.test", QNetworkProxy::Socks5Proxy, "s.test", 1080},
        {"ftp=f.test:21;http=h.test:8080;https=x.test:1", QNetworkProxy::HttpProxy, "h.test", 8080},
        {"https=x.test:1 socks=s.test:9", QNetworkProxy::Socks5Proxy, "s.test", 9},
        {"ftp=f.test:21", QNetworkProxy::NoProxy, "", 0},
        {"h.test:99999", QNetworkProxy::NoProxy, "", 0},
        {"h.test:x", QNetworkProxy::NoProxy, "", 0},
        {"", QNetworkProxy::NoProxy, "", 0},
        {"bad/host:80", QNetworkProxy::NoProxy, "", 0},
    };
    for (const Case& c : cases) {
        const auto p = networkProxyFor(QString::fromUtf8(c.proxy));
        if (c.type == QNetworkProxy::NoProxy) {
            EXPECT_FALSE(p.has_value()) << c.proxy;
            continue;
        }
        // ASSERT stops here so that p-> is never used on an empty optional.
        ASSERT_TRUE(p.has_value()) << c.proxy;
        EXPECT_EQ(p->type(), c.type) << c.proxy;
        EXPECT_EQ(p->hostName().toStdString(), c.host) << c.proxy;
        EXPECT_EQ(p->port(), c.port) << c.proxy;
    }
}

TEST(InternetProxy, ARefusedProxyLeavesTheOptionAndTheEngineAsTheyWere)
{
    platform::InternetProxy option;
    int told = 0;
    option.setChangeHook([&] { ++told; });
    // The first set succeeds and calls the hook once.
    ASSERT_TRUE(option.set({platform::ProxyOption::Proxy, "p.test:8080", "<local>"}));
    EXPECT_FALSE(option.set({platform::ProxyOption::Proxy, "ftp=f.test:21", ""}));
    EXPECT_EQ(option.option().proxy, "p.test:8080");
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "p.test");
    // The refused set neither changed the option or the application proxy nor called the hook, so
    // told is still 1.
    EXPECT_EQ(told, 1);
    // A default-built option is direct and resets the application proxy to NoProxy.
    ASSERT_TRUE(option.set({}));
    EXPECT_TRUE(option.direct());
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}
