/*
 * Unit checks of the frame's rule functions and small helpers. Covered: pacing of the sequential
 * opener, tile and cascade rectangles, the first frame rectangle and the caption text. Also
 * covered: when the refresh cycle writes the last visit, how commands are routed, and the fixed
 * menu and tool-button tables. Most are tables of inputs run through free or static functions. The
 * opener and router tests instead drive an object whose callbacks record every call.
 */
#include "command/CommandIds.h"
#include "command/CommandRouter.h"
#include "command/MenuLayout.h"
#include "frame/FrameCaption.h"
#include "frame/FrameGeometry.h"
#include "frame/SequentialOpener.h"
#include "frame/TileRules.h"
#include "command/ToolButtonTable.h"
#include "frame/UiRefreshCycle.h"

#include <gtest/gtest.h>

#include <set>

using namespace frame;

namespace {

// The opener's two callbacks append programs it starts to started and addresses it opens to
// opened, so a test can tell which path each entry took. The lambdas capture this, so an OpenLog
// must stay where it was built: a copy's opener would still write to the original's lists.
struct OpenLog {
    QStringList started, opened;
    SequentialOpener opener{{[this](const QString& p) { started << p; }, [this](const QString& a) { opened << a; }}};
};

}  // namespace

TEST(SequentialOpener, SixATickAtFullSpeedOneATickWithAnInterval)
{
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QString("http://fav%1.example/").arg(i);

    OpenLog fast;
    fast.opener.enqueue(twenty);
    std::vector<int> perTick;
    bool more = true;
    // tick() returns whether entries remain. At interval 0, twenty addresses leave six per tick:
    // 6+6+6 = 18, then the last 2, and the loop ends.
    while (more) {
        const int before = static_cast<int>(fast.opened.size());
        more = fast.opener.tick(0);
        perTick.push_back(static_cast<int>(fast.opened.size()) - before);
    }
    EXPECT_EQ(perTick, (std::vector<int>{6, 6, 6, 2}));
    EXPECT_EQ(fast.opened, twenty) << "in order";
    EXPECT_EQ(SequentialOpener::tickMs(0), 20);

    OpenLog slow;
    slow.opener.enqueue(twenty.mid(0, 3));
    // With an interval of 2 seconds, one address leaves per tick and tick() reports more waiting;
    // the period is 2 × 1000 = 2000 ms.
    EXPECT_TRUE(slow.opener.tick(2));
    EXPECT_EQ(slow.opened.size(), 1);
    EXPECT_EQ(SequentialOpener::tickMs(2), 2000);
}

TEST(SequentialOpener, AnIntervalOutsideADayCountsAsZero)
{
    struct Case {
        int interval, tickMs, perTick;
    } cases[] = {{-5, 20, 6}, {-1, 20, 6}, {86401, 20, 6}, {2000000000, 20, 6}, {86400, 86400000, 1}, {1, 1000, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SequentialOpener::tickMs(c.interval), c.tickMs) << c.interval;
        OpenLog log;
        log.opener.enqueue(QStringList(10, "http://x.example/"));
        log.opener.tick(c.interval);
        EXPECT_EQ(log.opened.size(), c.perTick) << c.interval;
    }
}

TEST(TileRules, HorizontalTilesLieOneAboveTheOtherVerticalOnesSideBySide)
{
    // Height 301 split three ways gives 100, 100 and a last strip of 101 that takes the remainder;
    // width 600 split three ways gives 200 each.
    const QRect area(0, 0, 600, 301);
    EXPECT_EQ(tileRects(3, area, Tiling::Horizontal),
              (QList<QRect>{QRect(0, 0, 600, 100), QRect(0, 100, 600, 100), QRect(0, 200, 600, 101)}));
    EXPECT_EQ(tileRects(3, area, Tiling::Vertical),
              (QList<QRect>{QRect(0, 0, 200, 301), QRect(200, 0, 200, 301), QRect(400, 0, 200, 301)}));
    EXPECT_EQ(tileRects(1, area, Tiling::Vertical), QList<QRect>{area});
    EXPECT_TRUE(tileRects(0, area, Tiling::Horizontal).isEmpty());
}

TEST(TileRules, CascadedWindowsKeepAUsableSizeInsideTheArea)
{
    struct Case {
        const char* what;
        int k;
        QRect area;
        QRect place;
    };
    // 800×400 gives 600×300, three quarters each way, shifted 24 per step, so k=2 sits at 48,48.
    // At k=5 the offset 120 would put the bottom at 420, past 400, so it returns to the corner. At
    // 360×240, three quarters (270×180) is below the 320×200 minimum, so the minimum is used. An
    // area under that minimum is returned whole.
    const Case cases[] = {
        {"the first at the corner, three quarters of the area", 0, QRect(0, 0, 800, 400), QRect(0, 0, 600, 300)},
        {"each next one a title lower and to the right", 2, QRect(0, 0, 800, 400), QRect(48, 48, 600, 300)},
        {"back to the corner before leaving the area", 5, QRect(0, 0, 800, 400), QRect(0, 0, 600, 300)},
        {"a small area: the usable minimum", 1, QRect(0, 0, 360, 240), QRect(24, 24, 320, 200)},
        {"an area under the minimum: all of it", 3, QRect(10, 20, 200, 100), QRect(10, 20, 200, 100)},
    };
    for (const Case& c : cases) {
        const QRect r = cascadeRect(c.k, c.area, 24);
        EXPECT_EQ(r, c.place) << c.what;
        EXPECT_TRUE(c.area.contains(r)) << c.what;
    }
}

TEST(FrameGeometry, AStoredRectangleWinsElseFourFifthsOfTheScreenCentred)
{
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect stored;
        QRect opens;
    };
    // With nothing stored on a 1280×1024 screen: four fifths is 1024×819, 1024×0.8 = 819.2
    // truncated. It is centred at (1280−1024)/2 = 128 and (1024−819)/2 = 102. A stored top is
    // accepted from -20 through 1999 only.
    const Case cases[] = {
        {"nothing stored: the first start", QRect(0, 0, 0, 0), QRect(128, 102, 1024, 819)},
        {"a stored rectangle", QRect(10, 25, 778, 560), QRect(10, 25, 778, 560)},
        {"a top above -20 is not a place", QRect(10, -21, 778, 560), QRect(128, 102, 1024, 819)},
        {"a top past 1999 neither", QRect(10, 2000, 778, 560), QRect(128, 102, 1024, 819)},
        {"a top of -20 is", QRect(10, -20, 778, 560), QRect(10, -20, 778, 560)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameStartRect(c.stored, screen), c.opens) << c.what;
    // The centring is relative to the screen passed in: a screen at x 1280 of 1000×800 gives
    // 800×640 at 1280+100 and 80.
    EXPECT_EQ(frameStartRect({}, QRect(1280, 0, 1000, 800)), QRect(1380, 80, 800, 640)) << "centred on its own screen";
}

TEST(FrameCaption, ThePageTitleThenTheProgramName)
{
    // Title and program name are joined by " - ". A title that is empty or only whitespace leaves
    // the bare name, and line breaks become spaces. A literal "[*]" is doubled, which Qt's window
    // title shows as the text itself rather than as its modified-state placeholder.
    EXPECT_EQ(FrameCaption::captionFor("News", "Paravel"), "News - Paravel");
    EXPECT_EQ(FrameCaption::captionFor("", "Paravel"), "Paravel");
    EXPECT_EQ(FrameCaption::captionFor("  \n ", "Paravel"), "Paravel");
    EXPECT_EQ(FrameCaption::captionFor("Two\nlines", "Paravel"), "Two lines - Paravel");
    EXPECT_EQ(FrameCaption::captionFor("a [*] b", "Paravel"), "a [*][*] b - Paravel") << "shown as typed";
}

TEST(SequentialOpener, OnlyExactExeSpellingsAreStarted)
{
    OpenLog log;
    // Only ".exe" in all lower or all upper case is started as a program. "c.Exe" and "d.exe.html"
    // go to the address path instead.
    log.opener.enqueue({"/opt/a.exe", "/opt/B.EXE", "/opt/c.Exe", "/opt/d.exe.html"});
    log.opener.tick(0);
    EXPECT_EQ(log.started, (QStringList{"/opt/a.exe", "/opt/B.EXE"}));
    EXPECT_EQ(log.opened, (QStringList{"/opt/c.Exe", "/opt/d.exe.html"}));
}

TEST(UiRefreshCycle, WritesLastVisitAtMostOncePerCycleAndOnlyAfterAChange)
{
    UiRefreshCycle cycle;
    int writes = 0;
    // 123 ticks of a visible frame with no change marked write nothing.
    for (int i = 0; i < 41 * 3; ++i)
        writes += cycle.tick(true, true).writeLastVisit;
    EXPECT_EQ(writes, 0) << "nothing changed";

    cycle.markPagesChanged();
    std::vector<int> writeTicks;
    // The first change is marked before tick 0 and written at tick 40. The change at tick 50 falls
    // in the next 41-tick cycle, so its write waits until 41 + 40 = 81: at most one write per
    // cycle.
    for (int i = 0; i < 41 * 3; ++i) {
        if (i == 50)
            cycle.markPagesChanged();
        if (cycle.tick(true, true).writeLastVisit)
            writeTicks.push_back(i);
    }
    // The cycle started at counter 0 after 123 ticks: the writes come at counter 40.
    EXPECT_EQ(writeTicks, (std::vector<int>{40, 81}));

    UiRefreshCycle hidden;
    hidden.markPagesChanged();
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(hidden.tick(false, true).writeLastVisit);
    EXPECT_EQ(hidden.counter(), 0) << "the counter stands still while the frame is hidden";
}

TEST(CommandRouter, FrameFirstThenTheActiveWindowAndUnhandledIsDisabled)
{
    command::CommandTable frameTable;
    int frameRuns = 0, viewRuns = 0;
    // The command at id 2 runs nothing; its state callback reports enabled false and checked true.
    // Adding id 1 a second time fails and lists 1 in dups.
    ASSERT_TRUE(frameTable.add({{1, [&] { ++frameRuns; }, {}}, {2, [&] {}, [] { return command::CommandState{false, true}; }}}));
    std::vector<int> dups;
    EXPECT_FALSE(frameTable.add({{1, [] {}, {}}}, &dups));
    EXPECT_EQ(dups, std::vector<int>{1});

    command::CommandTable view;
    view.add({{1, [&] { ++viewRuns; }, {}}, {3, [&] { ++viewRuns; }, {}}});
    command::CommandRouter router(frameTable);
    // The router reaches the active window's tables through a callback; the frame's own table is
    // searched first.
    router.setActiveTables([&] { return std::vector<const command::CommandTable*>{&view}; });

    // Id 1 exists in both tables, yet only the frame's handler runs; id 3 exists only in the
    // view's table and runs there.
    EXPECT_TRUE(router.run(1));
    EXPECT_EQ(frameRuns, 1);
    EXPECT_EQ(viewRuns, 0);
    EXPECT_TRUE(router.run(3));
    EXPECT_EQ(viewRuns, 1);
    // run() refuses a command whose state is disabled and an id no table knows; an unknown id also
    // reports disabled.
    EXPECT_FALSE(router.run(2)) << "disabled";
    EXPECT_FALSE(router.run(99));
    EXPECT_FALSE(router.state(99).enabled);
    EXPECT_TRUE(router.state(2).checked);
}

TEST(CommandRouter, RangesServeDynamicMenus)
{
    command::CommandTable table;
    std::vector<int> hits;
    ASSERT_TRUE(table.addRange(cmd::UndoCloseFirst, cmd::UndoCloseFirst + 15, [&](int id) { hits.push_back(id); }));
    // A range overlapping an existing one is rejected, so one id cannot reach two range handlers.
    EXPECT_FALSE(table.addRange(cmd::UndoCloseFirst + 10, cmd::UndoCloseFirst + 20, [](int) {})) << "overlap";
    command::CommandRouter router(table);
    EXPECT_TRUE(router.run(cmd::UndoCloseFirst + 3));
    // +16 lies outside the registered range, so nothing runs and no hit is recorded.
    EXPECT_FALSE(router.run(cmd::UndoCloseFirst + 16));
    EXPECT_EQ(hits, std::vector<int>{cmd::UndoCloseFirst + 3});
}

TEST(MenuLayout, EveryCommandAppearsOnceAndTheFixedMenusStandWhereTheyMust)
{
    // No command id may appear twice anywhere in the menus; indexes 3 and 4 of the main menu are
    // pinned by text.
    const std::vector<int> ids = command::menuCommandIds();
    std::set<int> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), ids.size());
    ASSERT_GE(command::mainMenu().size(), 5u);
    EXPECT_STREQ(command::mainMenu()[3].text, "F&avorites");
    EXPECT_STREQ(command::mainMenu()[3].children[0].text, "&Add To Favorites...");
    EXPECT_STREQ(command::mainMenu()[4].text, "Short&cuts");
    EXPECT_STREQ(command::mainMenu()[4].children[0].text, "&Groups");
}

TEST(ToolButtonTable, StoredOrderWithDefaultsAndEnd)
{
    // The table has 44 buttons. toolBarOrder() turns the stored {-5} into all 44 defaults. It
    // stops at the -1 end marker, dropping the 5 after it, and it skips 44, one past the last
    // index.
    EXPECT_EQ(command::toolButtonTable().size(), 44u);
    EXPECT_EQ(command::toolBarOrder({-5}).size(), 44u);
    EXPECT_EQ(command::toolBarOrder({0, 1, 2, -1, 5}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(command::toolBarOrder({3, 44}), std::vector<int>{3});
    EXPECT_EQ(command::toolButtonTable()[0].command, cmd::NewWindowButton);
}
