/*
 * Table-driven unit tests for the pure rules behind the tab bar and the page views, called
 * directly with plain values and needing no frame or widgets. The free functions under test return
 * positions, widths, image indexes and verdicts from their arguments alone. ClosedRing and
 * TabRowLayout are small value classes: the ring is filled with add and then read back through the
 * slot order that slotsNewestFirst returns. A layout is built once from the tab widths and then
 * queried for its rows, places and hits. Each case table pairs its inputs with the expected result
 * and a note that is printed on failure.
 */
#include "frame/ClosedRing.h"
#include "frame/TabRowLayout.h"
#include "frame/TabRules.h"
#include "page/ViewRules.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <tuple>

using namespace frame;

TEST(TabRules, InsertPosition)
{
    // nextTab, selected, append, hint, tabsAdded, count -> position
    struct Case {
        // The initialisers follow the struct's field order, not the comment above. So {true, 2, 0,
        // 5, 5, 3, true} means nextTab true, selected 2, hint 0, tabsAdded 5, count 5, expected 3
        // and append true.
        bool nextTab;
        int selected, hint, tabsAdded, count, expected;
        bool append;
    } cases[] = {
        {true, 2, 0, 5, 5, 3, true},    // after the selected tab
        {false, 2, 0, 5, 5, 5, true},   // at the end
        {false, 2, 1, 5, 5, 2, false},  // after the hint
        {true, 4, 0, 5, 5, 5, true},    // after the last: appends
        {false, -1, 0, 9, 3, 3, true},  // a counter past the end appends
        {true, -1, 0, 0, 0, 0, true},   // the first tab
    };
    // The call passes append third, in the function's own order, so the struct's reordering does
    // not reach it. One case has a counter of 9 with only 3 tabs, and it must give 3, the end,
    // rather than a position past it.
    for (const Case& c : cases)
        EXPECT_EQ(tabInsertPosition(c.nextTab, c.selected, c.append, c.hint, c.tabsAdded, c.count), c.expected)
            << c.selected << " " << c.count;
}

TEST(TabRules, AppendedTabsKeepTheOrderTheirWindowsWereOpenedIn)
{
    // Each case gives a candidate position, the opening orders of the tabs already there, the new
    // window's order and the expected position. For example, {2, {1, 3}, 2} gives 1 because the
    // tab with order 3 opened later. {2, {5, 1}, 2} stays at 2.
    struct Case {
        int position;
        std::vector<int> orders;
        int order;
        int expected;
        const char* why;
    } cases[] = {
        {1, {1}, 2, 1, "the next window opened goes last"},
        {2, {1, 3}, 2, 1, "a window whose page loads after a later one goes before it"},
        {3, {1, 4, 3}, 2, 1, "before every later one"},
        {2, {5, 1}, 2, 2, "an older tab dragged before stays where it is"},
        {0, {}, 1, 0, "the first tab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepOpeningOrder(c.position, c.orders, c.order), c.expected) << c.why;
}

TEST(TabRules, AutoTabWidth)
{
    // The messages show the arithmetic. With true, 500 / 4 - 11 = 114 is held down to 82. With
    // false, (500 - 5) / 40 truncates to 12. 500 / 100 - 11 is negative and is raised to 5. With
    // zero tabs the result is 82 and nothing is divided.
    EXPECT_EQ(autoTabWidth(true, 500, 4, 5, 82), 82) << "500 / 4 - 11 = 114, clamped";
    EXPECT_EQ(autoTabWidth(false, 500, 40, 5, 82), 12) << "(500 - 5) / 40";
    EXPECT_EQ(autoTabWidth(true, 500, 100, 5, 82), 5) << "500 / 100 - 11 < 5";
    EXPECT_EQ(autoTabWidth(true, 500, 0, 5, 82), 82) << "no tabs";
}

TEST(TabRules, ImagesFollowTheLoadState)
{
    using page::LoadState;
    // While loading, the progress picks one of the images 0 to 3. 0 gives 0, 49 gives 1, and 100
    // is capped at 3, never 4.
    EXPECT_EQ(page::tabImage(LoadState::Loading, 0, true, false, false), 0);
    EXPECT_EQ(page::tabImage(LoadState::Loading, 49, true, false, false), 1);
    EXPECT_EQ(page::tabImage(LoadState::Loading, 100, true, false, false), 3) << "4 shows as 3";
    // The finished image is 5 or 4 depending on the flags passed. An idle page gives 6 or -1,
    // where -1 means no state image.
    EXPECT_EQ(page::tabImage(LoadState::Finished, 0, false, true, true), 5) << "finished in the background";
    EXPECT_EQ(page::tabImage(LoadState::Finished, 0, true, true, true), 4);
    EXPECT_EQ(page::tabImage(LoadState::Idle, 0, true, false, true), 6);
    EXPECT_EQ(page::tabImage(LoadState::Idle, 0, true, false, false), -1);

    // Activating a finished tab clears its image to -1. A tab still loading keeps 2, and image 7
    // with the first flag set becomes 4.
    EXPECT_EQ(page::tabImageOnActivation(5, LoadState::Finished, false, false), -1) << "looked at now";
    EXPECT_EQ(page::tabImageOnActivation(7, LoadState::Loading, true, false), 4);
    EXPECT_EQ(page::tabImageOnActivation(2, LoadState::Loading, false, false), 2) << "still loading";
}

// The same closed index gives different tabs under each sequence. Under sequence 1, closing index
// 4 with 4 left gives 3, and closing 1 gives 1. Under sequence 2, closing 3 gives 2. Sequence 0
// gives -1.
TEST(TabRules, TheTabAfterAClose)
{
    // closed, remaining, returnTab, activeNew, sequence -> next
    EXPECT_EQ(tabAfterClose(4, 4, -1, false, 1), 3) << "last closed: the new last";
    EXPECT_EQ(tabAfterClose(1, 4, -1, false, 1), 1) << "the tab that took its place";
    EXPECT_EQ(tabAfterClose(0, 4, -1, false, 2), 0) << "first closed: the new first";
    EXPECT_EQ(tabAfterClose(3, 4, -1, false, 2), 2);
    EXPECT_EQ(tabAfterClose(2, 4, -1, false, 0), -1) << "the window manager chooses";
    // A return tab of 3 wins only when ActiveNew is set. Without it the sequence rule decides,
    // giving 1. With no tabs left the result is always -1.
    EXPECT_EQ(tabAfterClose(2, 4, 3, true, 2), 3) << "the return tab wins with ActiveNew";
    EXPECT_EQ(tabAfterClose(2, 4, 3, false, 2), 1);
    EXPECT_EQ(tabAfterClose(0, 0, -1, false, 1), -1);
}

TEST(TabRules, Texts)
{
    // A window's own name wins over the page title, an empty name falls back to the title, and the
    // title about:blank becomes "Blank". tabText cuts a 30-character text to the 20 allowed.
    EXPECT_EQ(windowText("", "about:blank"), "Blank");
    EXPECT_EQ(windowText("Mine", "Some page"), "Mine");
    EXPECT_EQ(windowText("", "Some page"), "Some page");
    EXPECT_EQ(tabText(QString(30, 'x'), 20), QString(20, 'x'));
}

TEST(ClosedRing, KeepsTheNewestFifteenAndNoBlankPages)
{
    ClosedRing ring;
    // A blank page is never stored, so the ring stays empty after this add.
    ring.add("about:blank", "Blank");
    EXPECT_TRUE(ring.empty());
    for (int i = 0; i < 16; ++i)
        ring.add(QString("http://p%1/").arg(i), QString("P%1").arg(i));
    // Sixteen adds leave fifteen entries, and the oldest, p0, is the one dropped.
    EXPECT_EQ(ring.size(), 15);
    // slotsNewestFirst returns slot numbers, not entries, so each one is read through at().
    const auto order = ring.slotsNewestFirst();
    EXPECT_EQ(ring.at(order.front()).address, "http://p15/");
    EXPECT_EQ(ring.at(order.back()).address, "http://p1/") << "p0 was dropped";

    // Taking one from the middle keeps the order of the rest.
    const auto taken = ring.take(order[3]);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->address, "http://p12/");
    QStringList rest;
    for (int slot : ring.slotsNewestFirst())
        rest << ring.at(slot).title;
    EXPECT_EQ(rest.size(), 14);
    EXPECT_EQ(rest.mid(0, 4), (QStringList{"P15", "P14", "P13", "P11"}));
    EXPECT_EQ(ring.takeNewest()->address, "http://p15/");
}

TEST(ClosedRing, TakingASlotThatHoldsNoEntryLosesNothing)
{
    ClosedRing full;  // 15 entries: one slot of the 16 is free
    for (int i = 0; i < 16; ++i)
        full.add(QString("http://p%1/").arg(i), QString("P%1").arg(i));
    int freeSlot = -1;
    // The loop leaves freeSlot at the last slot holding no entry; it would stay -1 only if every
    // slot were filled.
    for (int slot = 0; slot < ClosedRing::kSlots; ++slot)
        freeSlot = full.holds(slot) ? freeSlot : slot;
    ClosedRing three;
    for (int i = 0; i < 3; ++i)
        three.add(QString("http://q%1/").arg(i), QString("Q%1").arg(i));
    ClosedRing none;

    struct Case {
        ClosedRing* ring;
        int slot;
        int size;
    } cases[] = {{&full, freeSlot, 15}, {&three, 5, 3}, {&three, 15, 3}, {&three, -1, 3}, {&three, 16, 3}, {&none, 0, 0}};
    for (const Case& c : cases) {
        const auto newestBefore = c.ring->slotsNewestFirst();
        // A failed take must change neither the size nor the newest-first order, which are checked
        // against copies taken just before.
        EXPECT_FALSE(c.ring->take(c.slot)) << "slot " << c.slot;
        EXPECT_EQ(c.ring->size(), c.size) << "slot " << c.slot;
        EXPECT_EQ(c.ring->slotsNewestFirst(), newestBefore) << "slot " << c.slot;
    }
    // After all the failed takes, the three-entry ring still gives its newest entry.
    EXPECT_EQ(three.takeNewest()->address, "http://q2/") << "the newest is still there";
}

TEST(ViewRules, ProgressPercent)
{
    // 50 of 200 is 25 percent. A maximum under 100, or a negative progress, gives no value, and
    // 300 of 200 is capped at 100.
    EXPECT_EQ(page::progressPercent(50, 200), 25);
    EXPECT_EQ(page::progressPercent(50, 99), std::nullopt) << "a maximum under 100 means finished";
    EXPECT_EQ(page::progressPercent(-1, 100), std::nullopt);
    EXPECT_EQ(page::progressPercent(300, 200), 100);
}

TEST(ViewRules, ScrollTextFilter)
{
    struct Case {
        const char* text;
        bool shown;
    } cases[] = {
        {"Done", true},
        {"http://a.example/page", true},
        {"Opening page http://a.example/...", true},
        {"Welcome to my lovely homepage!!!", false},
        {"Visit us: http://a.example/", false},  // the address starts after the tenth character
        {"about:blank", true},
        {"mailto:me@example.org", true},
        {"3 items remaining", true},
        {"Shortcut to page", true},
        {"正在打开网页", true},
        {"Done.", false},
    };
    // The cases show that an address counts only near the start ("Visit us: " puts it past the
    // tenth character). They also show that "Done" passes but "Done." does not.
    for (const Case& c : cases)
        EXPECT_EQ(page::isBrowserStatusText(QString::fromUtf8(c.text)), c.shown) << c.text;

    // The gate passes an empty text once and rejects it while it repeats. A non-empty text resets
    // it, so the next empty text passes again.
    page::StatusTextGate gate;
    EXPECT_TRUE(gate.pass(""));
    EXPECT_FALSE(gate.pass("")) << "two empty texts set the bar once";
    EXPECT_TRUE(gate.pass("x"));
    EXPECT_TRUE(gate.pass(""));
}

TEST(ViewRules, LinksThatStayAndTheClickWindow)
{
    // A link that differs from the current page only by its fragment stays in the window, and a
    // link to another page does not. mailto: and javascript: links always stay.
    EXPECT_TRUE(page::linkStaysInWindow("http://a/p.html#top", "http://a/p.html"));
    EXPECT_FALSE(page::linkStaysInWindow("http://a/q.html#top", "http://a/p.html"));
    EXPECT_TRUE(page::linkStaysInWindow("mailto:x@y", "http://a/"));
    EXPECT_TRUE(page::linkStaysInWindow("javascript:void(0)", "http://a/"));

    using page::PressVerdict;
    // A form post and a missing value both give NoPress, whatever the number.
    EXPECT_EQ(page::judgePress(0.3, false), PressVerdict::ClickedLink);
    EXPECT_EQ(page::judgePress(1.0, false), PressVerdict::Forget);
    EXPECT_EQ(page::judgePress(0.3, true), PressVerdict::NoPress) << "a form post is no link";
    EXPECT_EQ(page::judgePress(std::nullopt, false), PressVerdict::NoPress);
}

TEST(TabRowLayout, TabsWrapOntoRows)
{
    struct Case {
        const char* name;
        std::vector<int> widths;
        int barWidth;
        bool justify;
        int rows;
        // Each Place holds a tab's row, its x on that row and its width.
        std::vector<TabRowLayout::Place> places;  // row, x, width
    } cases[] = {
        {"no tabs: one row", {}, 300, false, 1, {}},
        {"they fit: one row, never widened", {100, 100}, 300, true, 1, {{0, 0, 100}, {0, 100, 100}}},
        {"a tab that would cross the edge starts a row", {100, 100, 100, 100}, 350, false, 2,
         {{0, 0, 100}, {0, 100, 100}, {0, 200, 100}, {1, 0, 100}}},
        {"exactly full", {100, 100, 100, 100}, 300, false, 2, {{0, 0, 100}, {0, 100, 100}, {0, 200, 100}, {1, 0, 100}}},
        {"classic rows widen to fill, spare pixels to the left tabs", {100, 100, 100, 100}, 350, true, 2,
         {{0, 0, 117}, {0, 117, 117}, {0, 234, 116}, {1, 0, 350}}},
        {"wider than the bar: a row of its own, cut", {50, 500, 50}, 200, false, 3,
         {{0, 0, 50}, {1, 0, 200}, {2, 0, 50}}},
        {"no width yet: one row", {100, 100, 100}, 0, false, 1, {{0, 0, 100}, {0, 100, 100}, {0, 200, 100}}},
    };
    for (const Case& c : cases) {
        const TabRowLayout layout(c.widths, c.barWidth, c.justify);
        EXPECT_EQ(layout.rows(), c.rows) << c.name;
        ASSERT_EQ(layout.places().size(), c.places.size()) << c.name;
        for (size_t i = 0; i < c.places.size(); ++i) {
            const TabRowLayout::Place& p = layout.places()[i];
            // Comparing the three fields as one tuple prints all of them when a place differs.
            EXPECT_EQ(std::make_tuple(p.row, p.x, p.width), std::make_tuple(c.places[i].row, c.places[i].x, c.places[i].width))
                << c.name << ", tab " << i;
        }
    }
}

TEST(TabRowLayout, HitsAndBandHeight)
{
    // At 250 pixels only two tabs of 100 fit per row, so tabs 0 and 1 are on row 0 and tabs 2 and
    // 3 on row 1.
    const TabRowLayout layout({100, 100, 100, 100}, 250, false);
    EXPECT_EQ(layout.tabAt(150, 0), 1);
    EXPECT_EQ(layout.tabAt(50, 1), 2);
    // Row 1 ends at x 200, so x 220 hits nothing. Row 2 does not exist, so any point on it gives
    // -1.
    EXPECT_EQ(layout.tabAt(220, 1), -1) << "beside the last tab of a row";
    EXPECT_EQ(layout.tabAt(50, 2), -1) << "below the rows";

    // The height is rows times the tab height, 3 × 20 = 60, plus 3 for flat buttons on three rows.
    // Zero rows still counts as one.
    EXPECT_EQ(tabBandHeight(1, 20, true), 20);
    EXPECT_EQ(tabBandHeight(3, 20, true), 63) << "flat buttons on several rows";
    EXPECT_EQ(tabBandHeight(3, 20, false), 60);
    EXPECT_EQ(tabBandHeight(0, 20, false), 20) << "at least one row";
}
