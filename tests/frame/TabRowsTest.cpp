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
    void startWith(bool multiLine, int tabWidth = 100)
    {
        store.initialise();
        platform::PrivateProfile::edit(folderOf(dir) + "Paravel.ini", [&](platform::PrivateProfile& ini) {
            ini.writeInt("Settings", "MultiLineTab", multiLine ? 1 : 0);
            ini.writeInt("Settings", "AutoTab", 1);
            ini.writeInt("Settings", "MinTabWidth", tabWidth);
            ini.writeInt("Settings", "MaxTabWidth", tabWidth);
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

namespace {

// How many pixels of a tab's picture come near `colour`.
int pixelsLike(const QImage& image, const QRect& rect, QColor colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60;
        }
    return n;
}

}  // namespace

// A tab too narrow for its text still shows an image: its state image when it has one, else
// the page's own icon, else the generic page image; the tooltip keeps the whole title. On one
// row and on several.
TEST_F(TabRowsTest, ANarrowTabShowsItsStateImageOrThePagesIcon)
{
    for (const bool multiLine : {true, false}) {
        SCOPED_TRACE(multiLine ? "rows" : "one row");
        frame.reset();
        startWith(multiLine, 29);
        open(3);
        ASSERT_EQ(bar()->count(), 3);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        struct Case {
            int image;
            bool favicon;
            QColor expected;  // a colour only that image has
        } cases[] = {
            {-1, true, Qt::red},            // the site's icon
            {5, true, QColor(40, 160, 60)},  // not yet looked at: the state image wins
            {-1, false, QColor(110, 110, 110)},  // no icon of its own: the generic page's outline
        };
        for (int i = 0; i < 3; ++i) {
            CChildFrame* w = bar()->windowAt(i);
            if (cases[i].favicon)
                emit w->view()->browser()->iconChange(QIcon(red));
            pages->tabs().setTabImage(w, cases[i].image);
        }
        settle();
        const QImage shot = bar()->grab().toImage();
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE(bar()->tabRect(i).width(), 40);
            EXPECT_GE(pixelsLike(shot, bar()->tabRect(i), cases[i].expected), 6) << "tab " << i;
            EXPECT_EQ(pixelsLike(shot, bar()->tabRect(i), Qt::red) > 0, i == 0) << "tab " << i;
            EXPECT_TRUE(bar()->tabToolTip(i).startsWith("http://p")) << "the whole title";
        }
    }
}
