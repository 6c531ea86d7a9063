/*
 * Drives the editor behind the proxy dialog. It holds the categories, the category shown, and the
 * proxy and web prefix chosen so far. Most calls take rows of the shown category and return the
 * row to select next. Changes to the list keep the shown and chosen categories pointing at the
 * same entries. Categories are either servers or services (web proxies and translators), and a
 * proxy moves or is copied only between categories of one kind.
 */
#include "proxy/ProxyListEditor.h"

#include <gtest/gtest.h>

using namespace proxy;
using settings::ProxyCategory;
using settings::ProxyRecord;

namespace {

// The fields are name, bypass, type, translation flag and proxies. Categories 0 and 2 hold
// servers, 1 holds web proxies and 3 holds translators. "Proxy" and "Proxy1" make the new-name
// test skip to 2.
Categories sample()
{
    return {ProxyCategory{"Proxy", "<local>", 0, 0, {{"A", "a:1", 3}, {"B", "b:2", 4}, {"C", "c:3", 5}}},
            ProxyCategory{"Web Proxy", "", 1, 0, {{"W", "http://w/?u=%s", 3}}},
            ProxyCategory{"Proxy1", "<local>", 0, 0, {}},
            ProxyCategory{"Translation", "", 1, 1, {{"Read World", "http://t/translate?url=", 4}}}};
}

QStringList names(const ProxyCategory& c)
{
    QStringList out;
    for (const ProxyRecord& p : c.proxies)
        out << p.name;
    return out;
}

}  // namespace

TEST(ProxyListEditor, OpensOnTheChosenCategoryWithTheProxyInForceSelected)
{
    // The proxy "b:2" given at the start is found at row 1 of category 0, so that row is selected.
    ProxyListEditor e(sample(), {"b:2", 0, true, "http://w/?u=%s", false});
    EXPECT_EQ(e.shownCategory(), 0);
    EXPECT_EQ(e.rowOfCurrent(), 1);
    e.showCategory(1);
    EXPECT_TRUE(e.shownIsWebProxies());
    EXPECT_EQ(e.rowOfCurrent(), 0) << "a web-proxy category selects the window's prefix";
}

TEST(ProxyListEditor, SelectingAProxyChoosesTheProxyOrThePrefix)
{
    ProxyListEditor e(sample(), {"", 0, false, "", false});
    e.showCategory(2);
    e.showCategory(0);
    e.selectProxy(2);
    EXPECT_EQ(e.proxy(), "c:3");
    EXPECT_EQ(e.proxyCategory(), 0);
    e.showCategory(1);
    // In a web-proxy category, a selection sets the prefix and leaves the server proxy alone.
    e.selectProxy(0);
    EXPECT_EQ(e.webPrefix(), "http://w/?u=%s");
    EXPECT_EQ(e.proxy(), "c:3") << "the proxy stays";
    e.setBypass("*.x");
    EXPECT_EQ(e.list()[1].byPass, "") << "web-proxy categories have no bypass list";
}

TEST(ProxyListEditor, NewModifyDeleteAndSpeed)
{
    ProxyListEditor e(sample(), {"", 0, false, "", false});
    const ProxyRecord r = ProxyListEditor::entry("", "  d:4 ", 3);
    EXPECT_EQ(r, (ProxyRecord{"d:4", "d:4", 3})) << "an empty name is the trimmed server";
    EXPECT_EQ(e.insertProxy(0, r), 1) << "after the selected proxy";
    // Row -1 means no selection, so the entry goes to the end. Rows 0 to 3 are now A, D, B and C,
    // and E lands at row 4.
    EXPECT_EQ(e.insertProxy(-1, ProxyListEditor::entry("E", "e:5", 1)), 4) << "at the end without a selection";
    e.modifyProxy(1, ProxyListEditor::entry("D", "d:44", 2));
    // Row 0, proxy A, gets speed 5.
    e.setSpeed(0, 5 - 0);
    EXPECT_EQ(names(e.list()[0]), (QStringList{"A", "D", "B", "C", "E"}));
    EXPECT_EQ(e.list()[0].proxies[1].address, "d:44");
    EXPECT_EQ(e.list()[0].proxies[0].speed, 5);

    // Deleting E at row 4 returns row 3, and that row is selected as well, which makes C the
    // proxy.
    EXPECT_EQ(e.deleteProxy(4), 3) << "the last gone: the one before takes its place";
    EXPECT_EQ(e.proxy(), "c:3");
    e.showCategory(1);
    e.selectProxy(0);
    EXPECT_EQ(e.deleteProxy(0), -1);
    EXPECT_EQ(e.webPrefix(), "") << "an emptied web-proxy category empties the prefix";
}

TEST(ProxyListEditor, NewCategoriesTakeTheFirstFreeName)
{
    ProxyListEditor e(sample(), {"", 0, false, "", false});
    const int at = e.newCategory();
    // "Proxy" and "Proxy1" are taken, so the first free number is 2.
    EXPECT_EQ(e.list()[size_t(at)].name, "Proxy2");
    EXPECT_EQ(e.list()[size_t(at)].type, 0);
    EXPECT_EQ(e.list()[size_t(at)].byPass, "<local>");
}

TEST(ProxyListEditor, DeletingCategoriesEmptiesWhatTheyGave)
{
    ProxyListEditor e(sample(), {"a:1", 0, true, "http://w/?u=%s", true});
    // Deleting the web-proxy category clears the prefix it gave, but not the server proxy from
    // category 0.
    e.deleteCategory(1);
    EXPECT_EQ(e.webPrefix(), "");
    EXPECT_EQ(e.proxy(), "a:1");
    e.deleteCategory(0);
    EXPECT_EQ(e.proxy(), "") << "the chosen category went";
    EXPECT_EQ(e.list().size(), 2u);
}

TEST(ProxyListEditor, MovesExchangeWithTheNeighbourAndStopAtTheEnds)
{
    struct Step {
        int at, delta, to;
        QStringList order;
    };
    // A change of 0 moves row 0 to row 1. A change of -3 from row 1 still moves only one place, to
    // row 0.
    const std::vector<Step> steps = {
        {0, 0, 1, {"B", "A", "C"}},   // change 0 counts as towards the end
        {1, 1, 2, {"B", "C", "A"}},
        {2, 1, 2, {"B", "C", "A"}},   // at the end: nothing
        {0, -1, 0, {"B", "C", "A"}},  // at the start: nothing
        {1, -3, 0, {"C", "B", "A"}},
    };
    ProxyListEditor e(sample(), {"", 0, false, "", false});
    for (const Step& s : steps) {
        EXPECT_EQ(e.moveProxy(s.at, s.delta), s.to);
        EXPECT_EQ(names(e.list()[0]), s.order);
    }
    // Category 0 changes places with category 1.
    EXPECT_EQ(e.moveCategory(0, 1), 1);
    EXPECT_EQ(e.list()[1].name, "Proxy");
    EXPECT_EQ(e.shownCategory(), 1) << "the shown category moves with its place";
    EXPECT_EQ(e.proxyCategory(), 1);
}

TEST(ProxyListEditor, DragsCopyOrMoveBetweenCategoriesOfOneType)
{
    ProxyListEditor e(sample(), {"", 0, false, "", false});
    EXPECT_TRUE(e.dropProxy(0, 2, false));
    EXPECT_EQ(names(e.list()[0]), (QStringList{"B", "C"}));
    // Without copy, A leaves category 0. With copy, the source keeps B.
    EXPECT_EQ(names(e.list()[2]), QStringList{"A"});
    EXPECT_TRUE(e.dropProxy(0, 2, true)) << "Ctrl held: a copy";
    EXPECT_EQ(names(e.list()[0]), (QStringList{"B", "C"}));
    EXPECT_EQ(names(e.list()[2]), (QStringList{"A", "B"}));
    EXPECT_FALSE(e.dropProxy(0, 1, false)) << "a server onto web proxies";
    EXPECT_FALSE(e.dropProxy(0, 3, true)) << "a server onto translators";
    EXPECT_EQ(names(e.list()[0]), (QStringList{"B", "C"}));
    e.showCategory(1);
    // Row 0 of the web-proxy category is copied onto the translators.
    EXPECT_TRUE(e.dropProxy(0, 3, true)) << "web proxies and translators are of one type";
}
