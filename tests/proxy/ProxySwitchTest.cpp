/*
 * Tests the switch that turns the proxy option on and off from the stored settings. It toggles the
 * remembered proxy, chooses a numbered menu item, applies the proxy dialog's OK, and restores the
 * state at start-up. Each change goes through the InternetProxy option, whose hook counts
 * notifications. A proxy put in force also becomes Qt's application proxy. The settings store
 * keeps the remembered proxy, its category and the bypass list, which the switch updates as the
 * cases show.
 */
#include "proxy/ProxySwitch.h"

#include "TestFiles.h"
#include "platform/InternetProxy.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace proxy;
using settings::ProxyCategory;
using Result = ProxySwitch::Result;

namespace {

class ProxySwitchTest : public testing::Test {
protected:
    // Members are built in declaration order and each uses the one before: the registry file lives
    // in dir, and the store takes both.
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    settings::SettingsStore store{folderOf(dir), registry};
    platform::InternetProxy option;
    int changes = 0;

    // Loads the stored settings, then puts two server categories in front, so "Home" and "Work"
    // are categories 0 and 1 whatever the stored list holds.
    void SetUp() override
    {
        store.initialise();
        store.loadAll();
        auto& list = store.values().proxies;
        list.insert(list.begin(), {ProxyCategory{"Home", "<local> *.lan", 0, 0, {{"One", "one.test:8080", 3}, {"Two", "socks=two.test:1080", 4}}},
                                   ProxyCategory{"Work", "*.corp", 0, 0, {{"Three", "three.test:3128", 2}}}});
        option.setChangeHook([this] { ++changes; });
    }
    // The application proxy belongs to the whole process, so it is reset after each test.
    void TearDown() override { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }

    // The menu numbers go into the records here, starting at 0 for One, 1 for Two and 2 for Three,
    // so choose() can find a proxy by its number.
    void numberTheMenu() { buildProxyMenu(store.values().proxies, store.values().defaultProxy, !option.direct(), 25376); }
    QString inForce() const { return option.direct() ? QStringLiteral("direct") : option.option().proxy; }
};

}  // namespace

TEST_F(ProxySwitchTest, ToggleTurnsTheRememberedProxyOnAndOffAndTheEngineIsToldEachTime)
{
    ProxySwitch sw(store, option);
    // With no remembered proxy nothing changes and the hook is not called.
    EXPECT_EQ(sw.toggle(), Result::NothingRemembered) << "nothing remembered yet";
    EXPECT_EQ(inForce(), "direct");
    EXPECT_EQ(changes, 0);

    store.values().defaultProxy = "one.test:8080";
    store.values().proxyByPass = "<local>";
    EXPECT_EQ(sw.toggle(), Result::Done);
    EXPECT_EQ(inForce(), "one.test:8080");
    EXPECT_EQ(QNetworkProxy::applicationProxy().hostName(), "one.test");
    EXPECT_EQ(QNetworkProxy::applicationProxy().port(), 8080);
    EXPECT_EQ(sw.toggle(), Result::Done);
    EXPECT_EQ(inForce(), "direct");
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    // Going direct keeps the remembered proxy, so the next toggle can bring it back.
    EXPECT_EQ(store.values().defaultProxy, "one.test:8080") << "survives the switch to direct";
    EXPECT_EQ(sw.currentName(), "One");
    // One notification for turning on and one for turning off.
    EXPECT_EQ(changes, 2);
}

TEST_F(ProxySwitchTest, AProxyTheEngineCannotUseFailsAndChangesNothing)
{
    ProxySwitch sw(store, option);
    // A proxy for the "ftp=" scheme alone is refused, the option stays direct, and the setting is
    // kept.
    store.values().defaultProxy = "ftp=only.test:21";
    EXPECT_EQ(sw.toggle(), Result::Failed);
    EXPECT_EQ(inForce(), "direct");
    EXPECT_EQ(store.values().defaultProxy, "ftp=only.test:21") << "kept";
}

TEST_F(ProxySwitchTest, ChoosingFromTheMenu)
{
    struct Step {
        int menuIndex;
        const char* inForce;
        const char* defaultProxy;
        int proxyList;
        const char* byPass;
    };
    // Item 2 is Three in Work, so its bypass "*.corp" and list 1 are taken. Choosing it again
    // while it is checked goes direct but keeps it remembered. Item 7 is beyond the numbered
    // items.
    const std::vector<Step> steps = {
        {0, "one.test:8080", "one.test:8080", 0, "<local> *.lan"},              // direct: on with it
        {2, "three.test:3128", "three.test:3128", 1, "*.corp"},                 // another: switched
        {2, "direct", "three.test:3128", 1, "*.corp"},                          // the checked one: off
        {1, "socks=two.test:1080", "socks=two.test:1080", 0, "<local> *.lan"},  // on again
        {7, "socks=two.test:1080", "socks=two.test:1080", 0, "<local> *.lan"},  // no such item: ignored
    };
    ProxySwitch sw(store, option);
    for (const Step& s : steps) {
        numberTheMenu();
        EXPECT_EQ(sw.choose(s.menuIndex), Result::Done);
        EXPECT_EQ(inForce(), s.inForce) << "item " << s.menuIndex;
        EXPECT_EQ(store.values().defaultProxy, s.defaultProxy) << "item " << s.menuIndex;
        EXPECT_EQ(store.values().proxyList, s.proxyList) << "item " << s.menuIndex;
        // When direct, the bypass is read from the store; otherwise it comes from the option in
        // force.
        EXPECT_EQ(option.direct() ? store.values().proxyByPass : option.option().bypass, s.byPass) << "item " << s.menuIndex;
    }
    // The "socks=" address ends up as a SOCKS 5 application proxy.
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(sw.currentName(), "Two");
}

TEST_F(ProxySwitchTest, TheDialogsOkSequence)
{
    struct Case {
        const char* name;
        const char* before;  // in force before, or "" for direct
        ProxySwitch::DialogChoice choice;
        const char* inForce;
        const char* defaultProxy;
        const char* byPass;
    };
    // The choice holds the typed text, the category and the check box. Typed text is trimmed and
    // lower-cased, and "<local>" is added to the category's bypass when it is missing.
    const std::vector<Case> cases = {
        {"checked: on with the typed proxy, <local> added", "", {" Three.Test:3128 ", 1, true}, "three.test:3128", "three.test:3128", "*.corp <local>"},
        {"checked while another is on: switched", "one.test:8080", {"three.test:3128", 1, true}, "three.test:3128", "three.test:3128", "*.corp <local>"},
        {"<local> already there is not added again", "", {"one.test:8080", 0, true}, "one.test:8080", "one.test:8080", "<local> *.lan"},
        {"unchecked, none in force: the typed one is remembered", "", {"three.test:3128", 1, false}, "direct", "three.test:3128", "*.corp <local>"},
        {"unchecked, one in force: direct, the one in force remembered", "one.test:8080", {"three.test:3128", 1, false}, "direct", "one.test:8080", "<local>"},
        {"a string beginning with '-' is never turned on", "", {"-", 0, true}, "direct", "", "<local>"},
        {"an empty string while checked: direct, nothing remembered", "", {"", 0, true}, "direct", "", "<local> *.lan"},
    };
    for (const Case& c : cases) {
        // The store and option are shared by all cases, so each case starts with no remembered
        // proxy, the bypass "<local>", and either direct or the given proxy in force.
        store.values().defaultProxy.clear();
        store.values().proxyByPass = "<local>";
        option.set(*c.before ? platform::ProxyOption{platform::ProxyOption::Proxy, c.before, "<local>"} : platform::ProxyOption{});
        ProxySwitch sw(store, option);
        EXPECT_EQ(sw.applyDialog(c.choice), Result::Done) << c.name;
        EXPECT_EQ(inForce(), c.inForce) << c.name;
        EXPECT_EQ(store.values().defaultProxy, c.defaultProxy) << c.name;
        EXPECT_EQ(store.values().proxyByPass, c.byPass) << c.name;
    }
}

// A proxy in force at the last close is in force again at start, one on this computer (a
// local filter) included; switched off, a local proxy leaves the option alone.
TEST_F(ProxySwitchTest, StartUpTurnsTheProxyBackOnAsItWasLeft)
{
    struct Case {
        const char* defaultProxy;
        int enableProxy;
        const char* inForce;
    };
    // enableProxy 1 brings the proxy back. Values 0 and -1, or an empty proxy, leave it direct.
    // Addresses on this computer follow the same rule.
    const std::vector<Case> cases = {
        {"one.test:8080", 1, "one.test:8080"},
        {"one.test:8080", 0, "direct"},
        {"one.test:8080", -1, "direct"},
        {"", 1, "direct"},
        {"localhost:8080", 1, "localhost:8080"},
        {"127.0.0.1:3128", 1, "127.0.0.1:3128"},
        {"127.0.0.1:3128", 0, "direct"},
    };
    for (const Case& c : cases) {
        option.set({});
        changes = 0;
        store.values().defaultProxy = c.defaultProxy;
        store.values().enableProxy = c.enableProxy;
        ProxySwitch sw(store, option);
        EXPECT_EQ(sw.startUp(), Result::Done) << c.defaultProxy << " " << c.enableProxy;
        EXPECT_EQ(inForce(), c.inForce) << c.defaultProxy << " " << c.enableProxy;
        // changes was reset above, so zero means startUp did not touch the option at all.
        if ((QString(c.defaultProxy).contains("local") || QString(c.defaultProxy).contains("127.")) && c.enableProxy != 1) {
            EXPECT_EQ(changes, 0) << "a proxy on this computer, switched off, leaves the option alone";
        }
    }
}
