// The tab bar on several rows (MultiLineTab): the rows, the band height that follows them,
// and the click, drag and middle-click rules on every row.
#include "frame/CChildFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "platform/PrivateProfile.h"

#include "FrameFixture.h"

#include <QPointer>
#include <QTest>
#include <QToolBar>

using namespace frame;

namespace {

class TabRowsTest : public FrameFixture {
protected:
    // Starts the frame from a settings file with fixed tabs of 100 pixels: twelve of them
    // cannot share one row of an 800-pixel frame.
    void startWith(bool multiLine)
    {
        store.initialise();
        platform::PrivateProfile::edit(folderOf(dir) + "Paravel.ini", [&](platform::PrivateProfile& ini) {
            ini.writeInt("Settings", "MultiLineTab", multiLine ? 1 : 0);
            ini.writeInt("Settings", "AutoTab", 1);
            ini.writeInt("Settings", "MinTabWidth", 100);
            ini.writeInt("Settings", "MaxTabWidth", 100);
        });
        makeFrame(scriptedBrowsers());
        frame->resize(800, 600);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    void open(int n)
    {
        for (int i = 0; i < n; ++i)
            pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address,
                               QStringLiteral("http://p%1.example/").arg(pages->count()), nullptr, false});
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    CTabBarCtrl* bar() const { return pages->tabs().bar(); }
    QToolBar* band() const { return frame->bars()->band(cmd::TabBand); }
    int tabHeight() const { return bar()->tabRect(0).height(); }
};

}  // namespace

TEST_F(TabRowsTest, TabsWrapOntoRowsAndTheBandGrowsAndShrinksWithThem)
{
    startWith(true);
    open(12);
    ASSERT_EQ(bar()->count(), 12);
    const int rows = bar()->rowCount();
    EXPECT_GE(rows, 2);
    EXPECT_GE(band()->height(), rows * tabHeight()) << "the band shows every row";
    QRect previous;
    for (int i = 0; i < bar()->count(); ++i) {
        const QRect r = bar()->tabRect(i);
        EXPECT_LE(r.right(), bar()->width()) << "tab " << i << " stays inside the bar";
        EXPECT_GT(r.width(), 0);
        if (i > 0) {
            EXPECT_TRUE(r.top() > previous.top() || (r.top() == previous.top() && r.left() >= previous.right()))
                << "tab " << i << " follows tab " << i - 1 << " in reading order";
        }
        EXPECT_EQ(bar()->tabAt(r.center()), i);
        previous = r;
    }

    while (pages->count() > 2) {
        bar()->windowAt(0)->close();
        settle();
    }
    EXPECT_EQ(bar()->rowCount(), 1);
    EXPECT_LT(band()->height(), 2 * tabHeight()) << "one row again: the band shrinks";
}

TEST_F(TabRowsTest, ClicksDragsAndMiddleClicksHitTheTabOnItsRow)
{
    startWith(true);
    open(12);
    ASSERT_GE(bar()->rowCount(), 2);
    const int last = bar()->count() - 1;  // on the last row
    ASSERT_GT(bar()->tabRect(last).top(), 0);

    QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->tabRect(last).center());
    settle();
    EXPECT_EQ(bar()->currentIndex(), last);
    EXPECT_EQ(pages->activeWindow(), bar()->windowAt(last)) << "its window is the active one";

    // Drag the last tab onto tab 1 of the first row: it lands at index 1.
    CChildFrame* moved = bar()->windowAt(last);
    QTest::mousePress(bar(), Qt::LeftButton, {}, bar()->tabRect(last).center());
    QTest::mouseMove(bar(), bar()->tabRect(1).center());
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, bar()->tabRect(1).center());
    settle();
    EXPECT_EQ(bar()->windowAt(1), moved);
    EXPECT_EQ(bar()->currentIndex(), 1) << "the selected tab moved with its selection";

    // A middle click (AllowMC 1: close) closes the window of the tab under it.
    store.values().allowMC = 1;
    CChildFrame* target = bar()->windowAt(last);
    QPointer<CChildFrame> watch(target);
    QTest::mouseClick(bar(), Qt::MiddleButton, {}, bar()->tabRect(last).center());
    EXPECT_TRUE(waitFor([&] { return watch.isNull(); }));
    EXPECT_EQ(bar()->findWindow(moved), 1);
}

TEST_F(TabRowsTest, OneRowThatScrollsWhenMultiLineIsOff)
{
    startWith(false);
    open(12);
    EXPECT_EQ(bar()->rowCount(), 1);
    EXPECT_TRUE(bar()->usesScrollButtons());
    EXPECT_LT(band()->height(), 2 * tabHeight());
}

// The tab style follows its settings while the program runs, as the options dialog changes them.
TEST_F(TabRowsTest, TheTabStyleFollowsItsSettingsWhenTheyChange)
{
    startWith(false);
    open(12);
    ASSERT_EQ(bar()->rowCount(), 1);
    const bool flat = bar()->documentMode();
    store.set(&settings::Settings::multiLineTab, true);
    store.set(&settings::Settings::fbTab, !flat);
    ASSERT_TRUE(waitFor([&] { return bar()->rowCount() > 1; }));
    EXPECT_FALSE(bar()->usesScrollButtons());
    EXPECT_NE(bar()->documentMode(), flat) << "flat buttons or classic tabs";
}
