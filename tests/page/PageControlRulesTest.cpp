/*
 * Table checks of the page-control rules. They cover the auto-scroll interval from a speed, a seed
 * and whether the mouse steers it, and the interval read from the mouse's place in the scroll bar
 * strip. They also cover when scrolling may start during a load, mouse gestures reduced to
 * direction letters and mapped to actions, a colour written as hex, and browse modes matched
 * against settings.
 */
#include "page/PageControlRules.h"

#include <gtest/gtest.h>

using namespace page;

TEST(PageControlRules, ScrollIntervals)
{
    struct Case {
        int speed, seed;
        bool mouse;
        int ms;
    } cases[] = {{1, 100, false, 126}, {2, 100, false, 63}, {3, 100, false, 42}, {3, 200, false, 75},
                 {1, 0, false, 126},   {3, 100, true, 950}, {0, 100, false, 950}, {3, 29, false, 18}};
    for (const Case& c : cases)
        EXPECT_EQ(scrollInterval(c.speed, c.seed, c.mouse), c.ms) << c.speed << " " << c.seed;
}

TEST(PageControlRules, MouseControlledSpeed)
{
    // A 300 x 420 view with a 16-pixel scroll bar: the strip is x 284..300, y 1..404.
    EXPECT_EQ(mouseScrollInterval(290, 1, 300, 420, 16, 16), 801 - 800 / 404);
    EXPECT_EQ(mouseScrollInterval(290, 404, 300, 420, 16, 16), 1);
    EXPECT_EQ(mouseScrollInterval(290, 202, 300, 420, 16, 16), 401);
    EXPECT_EQ(mouseScrollInterval(100, 202, 300, 420, 16, 16), kScrollPause) << "outside the strip";
    // y 0 and y 410 lie outside 1..404, the second on the bottom arrow, and both give the pause.
    EXPECT_EQ(mouseScrollInterval(290, 0, 300, 420, 16, 16), kScrollPause);
    EXPECT_EQ(mouseScrollInterval(290, 410, 300, 420, 16, 16), kScrollPause) << "on the arrow";
}

TEST(PageControlRules, ScrollingStartsAfterDownloadingOnlyWhenThePageIsThere)
{
    // While loading, scrolling waits for progress 100, so 40 is too early, and a finished load
    // starts at once. With the second flag set it starts even at 40; a zero speed never starts.
    EXPECT_FALSE(mayStartScrolling(true, false, 1, true, LoadState::Loading, 40));
    EXPECT_TRUE(mayStartScrolling(true, false, 1, true, LoadState::Loading, 100));
    EXPECT_TRUE(mayStartScrolling(true, false, 1, true, LoadState::Finished, 0));
    EXPECT_TRUE(mayStartScrolling(false, true, 1, false, LoadState::Loading, 40)) << "all windows";
    EXPECT_FALSE(mayStartScrolling(false, false, 1, false, LoadState::Idle, 0));
    EXPECT_FALSE(mayStartScrolling(true, false, 0, false, LoadState::Idle, 0)) << "no speed";
}

TEST(PageControlRules, GestureDirections)
{
    // The larger axis picks the letter; a move that is too short, or one with equal x and y, gives
    // none.
    EXPECT_FALSE(GestureRecognizer::direction(5, 5)) << "50 < 65: too short";
    EXPECT_EQ(GestureRecognizer::direction(8, 1), 'R');
    EXPECT_EQ(GestureRecognizer::direction(-9, 2), 'L');
    EXPECT_EQ(GestureRecognizer::direction(1, 9), 'D');
    EXPECT_EQ(GestureRecognizer::direction(0, -9), 'U');
    EXPECT_FALSE(GestureRecognizer::direction(9, 9)) << "an exact diagonal";
}

TEST(PageControlRules, TheGestureRing)
{
    auto play = [](std::vector<std::pair<int, int>> moves) {
        GestureRecognizer g;
        int x = 100, y = 100;
        g.start(x, y);
        for (auto [dx, dy] : moves) {
            x += dx;
            y += dy;
            g.move(x, y);
        }
        return g.finish();
    };
    EXPECT_EQ(play({{20, 0}, {20, 0}, {-20, 0}, {20, 0}}), "RLR") << "repeats collapse";
    // Only the last three directions are kept, so D R U L loses its D.
    EXPECT_EQ(play({{0, 20}, {20, 0}, {0, -20}, {-20, 0}}), "RUL") << "the oldest direction is dropped";
    // Each 3-pixel move is too short alone, but distance is measured from the last recorded point,
    // so together the moves reach far enough for R.
    EXPECT_EQ(play({{3, 0}, {3, 0}, {3, 0}}), "R") << "short moves add up from the last point";
    EXPECT_EQ(play({}), "");

    EXPECT_EQ(gestureAction("RLR"), GestureAction::Close);
    EXPECT_EQ(gestureAction("DR"), GestureAction::Close);
    EXPECT_EQ(gestureAction("L"), GestureAction::Back);
    EXPECT_EQ(gestureAction("UD"), GestureAction::RefreshCompletely);
    EXPECT_EQ(gestureAction("RUL"), GestureAction::None);
}

TEST(PageControlRules, ColoursAndBrowseModes)
{
    // Each channel becomes two lowercase hex digits: 10 gives 0a, 0 gives 00 and 255 gives ff.
    EXPECT_EQ(colorText(10, 0, 255), "#0a00ff");
    settings::Settings s;
    // The first browse mode matches default settings; the second needs both new-window switches
    // on.
    EXPECT_TRUE(browseModeMatches(s.browseModes[0], s));
    EXPECT_FALSE(browseModeMatches(s.browseModes[1], s));
    s.addressInNewWindow = s.linkInNewWindow = true;
    EXPECT_TRUE(browseModeMatches(s.browseModes[1], s));
}
