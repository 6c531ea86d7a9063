/*
 * Table-driven checks of two pure rule functions. autoFilterDecision decides from the click and
 * load facts in AutoFilterInput whether a new window may open. showsCancelledNavigation decides
 * whether a shown address means the requested navigation was cancelled. The case names describe
 * each input; a verdict carries allowed, clearLeftClick and startedLoading.
 */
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
        {"half a second after a left click", {true, 0.5, false, {}, "IMG", LoadState::Loading, true}, true},
        {"two seconds after a click on a link", {true, 2.0, false, {}, "A", LoadState::Loading, true}, true},
        {"two seconds after a click on an image", {true, 2.0, false, {}, "IMG", LoadState::Loading, true}, false},
        {"five seconds after a click on a link", {true, 5.0, false, {}, "A", LoadState::Loading, true}, false},
        {"two seconds after a click on a link of a finished page", {true, 2.0, false, {}, "A", LoadState::Finished, false}, false},
        {"while loading with no click", {false, {}, false, {}, "", LoadState::Loading, true}, false},
        {"three seconds after a right click", {false, {}, true, 3.0, "", LoadState::Loading, true}, true},
        {"six seconds after a right click", {false, {}, true, 6.0, "", LoadState::Loading, true}, false},
        {"an idle page", {false, {}, false, {}, "", LoadState::Idle, false}, true},
        {"an idle page that is busy after all", {false, {}, false, {}, "", LoadState::Idle, true}, false},
        {"a finished page", {false, {}, false, {}, "", LoadState::Finished, false}, false},
    };
    for (const Case& c : cases) {
        const AutoFilterVerdict v = autoFilterDecision(c.in);
        EXPECT_EQ(v.allowed, c.allowed) << c.name;
        // Every verdict, allowed or not, asks the caller to clear the left click.
        EXPECT_TRUE(v.clearLeftClick) << c.name;
    }
    // An idle page whose last flag is true counts as having started loading; that is why the same
    // input is refused above.
    EXPECT_TRUE(autoFilterDecision({false, {}, false, {}, "", LoadState::Idle, true}).startedLoading);
}

TEST(AutoFilter, EachLeftClickLetsOneWindowThrough)
{
    // The caller feeds the verdict back, so a left click is consumed by the first window it lets
    // through. The same input then fails at 0.3 seconds, well inside the half-second rule.
    AutoFilterInput in{true, 0.3, false, {}, "", LoadState::Loading, true};
    const AutoFilterVerdict first = autoFilterDecision(in);
    ASSERT_TRUE(first.allowed);
    in.leftClick = !first.clearLeftClick;
    EXPECT_FALSE(autoFilterDecision(in).allowed);
}

TEST(PopupRules, CancelledNavigationAddresses)
{
    // The cancelled-page address counts when it carries the target after '#'. So do the bare
    // cancelled-navigation address and the target address itself. An unrelated address does not.
    EXPECT_TRUE(showsCancelledNavigation("res://ieframe.dll/navcancl.htm#http://ad/", "http://ad/"));
    EXPECT_TRUE(showsCancelledNavigation("about:NavigationCanceled", "http://ad/"));
    EXPECT_TRUE(showsCancelledNavigation("http://ad/", "http://ad/"));
    EXPECT_FALSE(showsCancelledNavigation("http://other/", "http://ad/"));
}
