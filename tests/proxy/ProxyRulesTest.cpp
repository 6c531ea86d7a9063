/*
 * Covers the menus and lookups built from the proxy categories. The proxy menu numbers server
 * proxies one after another from a first command id, across every server category. It leaves out
 * web-proxy and translator categories. It writes each number back into the proxy's record, so a
 * chosen command can be found again, and it checks the proxy in force. Service menus number items
 * by position. The "Use Proxy Server" label carries the name of the proxy in force, and a clock
 * decides when that label's option is read again.
 */
#include "proxy/ProxyRules.h"
#include "proxy/ProxyTexts.h"

#include <gtest/gtest.h>

using namespace proxy;
using settings::ProxyCategory;
using settings::ProxyRecord;

namespace {

ProxyCategory servers(const char* name, std::vector<ProxyRecord> proxies)
{
    return ProxyCategory{name, "<local>", 0, 0, std::move(proxies)};
}

// Each item becomes "label=command", with '*' when checked, or "--" for a separator.
QStringList labels(const MenuPart& part)
{
    QStringList out;
    for (const MenuItem& i : part.items)
        out << (i.separator ? QStringLiteral("--") : QStringLiteral("%1=%2%3").arg(i.label).arg(i.command).arg(i.checked ? "*" : ""));
    return out;
}

}  // namespace

TEST(ProxyMenu, NumbersAcrossCategoriesAndSeparatorsTakeNoNumber)
{
    Categories list = {servers("A", {{"One", "1.1.1.1:80", 4}, {"--sep", "--", 3}, {"Two", "2.2.2.2:80", 0}}),
                       ProxyCategory{"Web", "", 1, 0, {{"W", "http://w/?u=%s", 3}}},
                       servers("B", {{"Three & Co", "socks=3.3.3.3:1080", 5}})};
    // The list is not const because the build stores menuIndex in each record. Speeds show as
    // suffixes: 4 is "(Fast)", 0 is "(Invalid)" and 5 is "(Faster)".
    const ProxyMenu menu = buildProxyMenu(list, "2.2.2.2:80", true, 25376);
    ASSERT_TRUE(menu.subMenus);
    ASSERT_EQ(menu.parts.size(), 2u) << "web-proxy categories stay out of the proxy menu";
    EXPECT_EQ(menu.parts[0].title, "A");
    EXPECT_EQ(labels(menu.parts[0]), (QStringList{"One(Fast)=25376", "--", "Two(Invalid)=25377*"}));
    // '&' in a name is doubled so the menu shows it instead of taking it as a mnemonic.
    EXPECT_EQ(labels(menu.parts[1]), QStringList{"Three && Co(Faster)=25378"});
    // The separator takes no number, so "Two" is 1 and "Three & Co" is 2, giving 25377 and 25378.
    EXPECT_EQ(list[0].proxies[2].menuIndex, 1);
    EXPECT_EQ(list[2].proxies[0].menuIndex, 2);
    EXPECT_EQ(findByMenuIndex(list, 2), std::make_pair(2, 0));
    // Only 0 to 2 were given out, so 3 finds nothing.
    EXPECT_EQ(findByMenuIndex(list, 3), std::make_pair(-1, -1));
}

TEST(ProxyMenu, SubMenusOnlyForMoreThanOneServerCategory)
{
    struct Case {
        const char* name;
        Categories list;
        bool subMenus;
        size_t parts;
    };
    const ProxyCategory web{"Web", "", 1, 0, {}};
    const std::vector<Case> cases = {
        {"none", {web}, false, 0},
        {"one: proxies straight in the menu", {servers("A", {{"a", "a:1", 3}}), web}, false, 1},
        {"two", {servers("A", {}), servers("B", {}), web}, true, 2},
    };
    // Each case is copied because the cases are const and the build writes menu numbers into the
    // list.
    for (Case c : cases) {
        const ProxyMenu m = buildProxyMenu(c.list, {}, false, 25376);
        EXPECT_EQ(m.subMenus, c.subMenus) << c.name;
        EXPECT_EQ(m.parts.size(), c.parts) << c.name;
    }
}

TEST(ProxyMenu, NothingIsCheckedWhileDirect)
{
    Categories list = {servers("A", {{"One", "1.1.1.1:80", 3}})};
    EXPECT_FALSE(buildProxyMenu(list, "1.1.1.1:80", false, 25376).parts[0].items[0].checked);
}

TEST(ServiceMenu, SeparatorsUseUpTheirPositionAndTheCurrentPrefixIsChecked)
{
    const ProxyCategory c{"Translation", "", 1, 1,
                          {{"Read", "http://r/?u=", 4}, {"--", "--", 3}, {"Other", "http://o/%S", 2}}};
    // Separators keep their position, so "Other" at row 2 gets 4352 + 2, and it is checked because
    // it matches the prefix.
    const auto items = serviceMenu(c, 4352, "http://o/%S");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].command, 4352);
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].command, 4354);
    EXPECT_TRUE(items[2].checked);
    EXPECT_FALSE(items[0].checked);
}

TEST(ProxyLookups, NameOfAnAddressAndTheServiceCategories)
{
    const Categories list = {servers("A", {{"One", "1.1.1.1:80", 3}}), ProxyCategory{"T", "", 1, 1, {}},
                             ProxyCategory{"W", "", 1, 0, {{"Web", "http://w/", 3}}}, servers("B", {{"Again", "1.1.1.1:80", 3}})};
    EXPECT_EQ(nameOfAddress(list, ""), "");
    // Category 3 holds the same address, but the search stops at category 0.
    EXPECT_EQ(nameOfAddress(list, "1.1.1.1:80"), "One") << "the first category that has it";
    // An address that no category holds serves as its own name.
    EXPECT_EQ(nameOfAddress(list, "9.9.9.9:1"), "9.9.9.9:1");
    EXPECT_EQ(translatorCategory(list), 1);
    EXPECT_EQ(webProxyCategory(list), 2);
    // Addresses are matched whole, never as prefixes.
    EXPECT_EQ(findProxy(list[0], "1.1.1.1:8"), -1);
}

TEST(UseProxyLabel, TheNameIsCutWithTheLabelAt35)
{
    EXPECT_EQ(useProxyLabel(""), "Use &Proxy Server");
    EXPECT_EQ(useProxyLabel("Home"), "Use &Proxy Server(Home)");
    // "Use &Proxy Server(" is 18 characters, so 17 characters of the name fit within 35, and ")"
    // follows.
    EXPECT_EQ(useProxyLabel("A very long proxy name indeed"), "Use &Proxy Server(A very long proxy)");
    EXPECT_EQ(useProxyLabel("R&D"), "Use &Proxy Server(R&&D)");
}

TEST(UseProxyLabel, TheOptionIsReadOncePer10sOncePerSecondWhenForcedAndForEveryMenu)
{
    LabelClock clock;
    struct Step {
        double now;
        bool fromMenu;
        bool force;
        bool due;
    };
    // Reads happen at 0, 6, 16 and 17. At 15.9 it is under 10 s since the menu's read at 6. At 18
    // the force is gone and the last read was only a second before.
    const std::vector<Step> steps = {
        {0.0, false, false, true},   // the first time
        {5.0, false, false, false},  // a tool bar refresh within 10 s
        {6.0, true, false, true},    // an opening menu always
        {15.9, false, false, false},
        {16.0, false, false, true},
        {16.5, false, true, false},  // forced: within the second still not
        {17.0, false, false, true},  // forced: a second later
        {18.0, false, false, false}, // the force dropped with that read
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].force)
            clock.force();
        EXPECT_EQ(clock.due(steps[i].now, steps[i].fromMenu), steps[i].due) << "step " << i;
    }
}
