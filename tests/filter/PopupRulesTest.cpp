#include "filter/PopupRules.h"

#include <gtest/gtest.h>

using namespace filter;

TEST(AutoFilter, ClicksAndTimes)
{
    struct Case {
        const char* name;
        AutoFilterInput in;
        bool allowed;
    } cases[] = {
        {"half a second after a left click", {true, 0.5, false, {}, "IMG", 0, true}, true},
        {"two seconds after a click on a link", {true, 2.0, false, {}, "A", 0, true}, true},
        {"two seconds after a click on an image", {true, 2.0, false, {}, "IMG", 0, true}, false},
        {"five seconds after a click on a link", {true, 5.0, false, {}, "A", 0, true}, false},
        {"while loading with no click", {false, {}, false, {}, "", 30, true}, false},
        {"three seconds after a right click", {false, {}, true, 3.0, "", 30, true}, true},
        {"six seconds after a right click", {false, {}, true, 6.0, "", 30, true}, false},
        {"an idle page", {false, {}, false, {}, "", -1, false}, true},
        {"an idle page that is busy after all", {false, {}, false, {}, "", -1, true}, false},
        {"a finished page", {false, {}, false, {}, "", -10, false}, false},
    };
    for (const Case& c : cases) {
        const AutoFilterVerdict v = autoFilterDecision(c.in);
        EXPECT_EQ(v.allowed, c.allowed) << c.name;
        EXPECT_TRUE(v.clearLeftClick) << c.name;
    }
    EXPECT_TRUE(autoFilterDecision({false, {}, false, {}, "", -1, true}).startedLoading);
}

TEST(AutoFilter, EachLeftClickLetsOneWindowThrough)
{
    AutoFilterInput in{true, 0.3, false, {}, "", 20, true};
    const AutoFilterVerdict first = autoFilterDecision(in);
    ASSERT_TRUE(first.allowed);
    in.leftClick = !first.clearLeftClick;
    EXPECT_FALSE(autoFilterDecision(in).allowed);
}

TEST(PopupRules, CancelledNavigationAddresses)
{
    EXPECT_TRUE(showsCancelledNavigation("res://ieframe.dll/navcancl.htm#http://ad/", "http://ad/"));
    EXPECT_TRUE(showsCancelledNavigation("about:NavigationCanceled", "http://ad/"));
    EXPECT_TRUE(showsCancelledNavigation("http://ad/", "http://ad/"));
    EXPECT_FALSE(showsCancelledNavigation("http://other/", "http://ad/"));
}
