// The frame and its page windows on the screen: sizes, the caption and the maximised state,
// on the built program with its Paravel.ini on disk. The X display has no window manager:
// what the frame looks like is what the program itself made of it.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include <xcb/xcb.h>

#include <cstdlib>

using namespace e2e;

namespace {

const QSize kScreen(1280, 1024);

class WindowLayoutTest : public ProgramHarness {
protected:
    TestServer server;

    QStringList servePages(const QStringList& titles)
    {
        QStringList addresses;
        for (const QString& t : titles) {
            server.page("/" + t + ".html", titled(t.toUtf8().constData()));
            addresses << server.url("/" + t + ".html");
        }
        return addresses;
    }
    bool loaded(const QStringList& titles)
    {
        return std::all_of(titles.begin(), titles.end(), [this](const QString& t) { return pageLoaded(t); });
    }
    QSize viewportOf(const PageTarget& page)
    {
        const QStringList wh = evaluate(page, "window.innerWidth + 'x' + window.innerHeight").toString().split('x');
        return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    }
    // An item of the Window menu, by its place (the first is 0), from the keyboard.
    void windowMenuItem(int place)
    {
        key("alt+w");
        for (int i = 0; i < place; ++i)
            xdotool({"key", "Down"});
        xdotool({"key", "Return"});
    }
    QString caption() { return QString::fromUtf8(xdotool({"getwindowname", QString::number(frameWindow())}).trimmed()); }

    // The share of black pixels in `r` of the screen, read from the display as a screen shot
    // would (-1 when the display cannot be read).
    double blackShare(const QRect& r) const
    {
        xcb_connection_t* c = xcb_connect(x->display().toLatin1().constData(), nullptr);
        double share = -1;
        if (!xcb_connection_has_error(c)) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            xcb_get_image_reply_t* image = xcb_get_image_reply(
                c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(r.x()),
                                 static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                                 static_cast<uint16_t>(r.height()), ~0u),
                nullptr);
            if (image && image->depth == 24) {
                const uint8_t* data = xcb_get_image_data(image);
                const int pixels = xcb_get_image_data_length(image) / 4;
                int black = 0;
                for (int i = 0; i < pixels; ++i)
                    black += (data[4 * i] | data[4 * i + 1] | data[4 * i + 2]) == 0;
                share = pixels > 0 ? double(black) / pixels : -1;
            }
            std::free(image);
        }
        xcb_disconnect(c);
        return share;
    }
};

}  // namespace

TEST_F(WindowLayoutTest, MinimizeAndRestoreKeepEveryPageVisibleAtAUsableSize)
{
    const QStringList titles{"A", "B", "C"};
    setIni("Settings", "goHome", "2");
    setLastVisit(servePages(titles));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return loaded(titles); }));
    const QSize filled = viewportOf(pageShowing("/A.html"));
    ASSERT_GT(filled.width(), 400);

    windowMenuItem(4);  // Minimize
    // A minimised page is hidden from its document (its size is the last it had).
    ASSERT_TRUE(waitUntil([&] { return evaluate(pageShowing("/A.html"), "document.visibilityState") == "hidden"; }))
        << "A is minimised";
    windowMenuItem(5);  // Restore
    ASSERT_TRUE(waitUntil([&] { return viewportOf(pageShowing("/A.html")) == filled; }))
        << "back as it was, maximised: " << viewportOf(pageShowing("/A.html")).width() << "x"
        << viewportOf(pageShowing("/A.html")).height();
    // Every page has a size to show itself in, and each tab brings its page forward filling
    // the page area.
    for (const QString& t : titles) {
        const QSize size = viewportOf(pageShowing("/" + t + ".html"));
        EXPECT_GE(size.width(), filled.width() / 2) << t.toStdString();
        EXPECT_GE(size.height(), filled.height() / 2) << t.toStdString();
    }
    key("ctrl+Tab");
    EXPECT_TRUE(waitUntil([&] { return viewportOf(pageShowing("/B.html")) == filled; }));
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit().size(), 3);
}

TEST_F(WindowLayoutTest, TheFirstStartOpensAtFourFifthsOfTheScreenCentredWithThePageInTheCaption)
{
    const QStringList titles = servePages({"Welcome"});
    setIni("Settings", "width", "0");  // no rectangle stored yet
    ASSERT_NO_FATAL_FAILURE(start({titles[0]}));
    ASSERT_TRUE(waitUntil([&] { return loaded({"Welcome"}); }));
    const QRect frame = geometry(frameWindow());
    EXPECT_NEAR(frame.width(), kScreen.width() * 4 / 5, 8);
    EXPECT_NEAR(frame.height(), kScreen.height() * 4 / 5, 8);
    EXPECT_NEAR(frame.center().x(), kScreen.width() / 2, 8);
    EXPECT_NEAR(frame.center().y(), kScreen.height() / 2, 8);
    EXPECT_TRUE(waitUntil([&] { return caption() == "Welcome - Paravel"; }, 5000)) << caption().toStdString();
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "width").toInt(), frame.width()) << "the next start opens where this one closed";
}

TEST_F(WindowLayoutTest, AMaximisedFrameComesBackMaximisedWhateverTheStartUpMode)
{
    struct Case {
        const char* goHome;
        bool withAddress;
    };
    const QStringList address = servePages({"A"});
    for (const Case& c : {Case{"0", true}, Case{"2", false}, Case{"1", false}}) {
        SCOPED_TRACE(std::string("goHome ") + c.goHome + (c.withAddress ? " with an address" : ""));
        setIni("Settings", "Zoomed", "1");
        setIni("Settings", "goHome", c.goHome);
        setLastVisit(address);
        ASSERT_NO_FATAL_FAILURE(start(c.withAddress ? address : QStringList()));
        EXPECT_TRUE(waitUntil([&] { return geometry(frameWindow()).size() == kScreen; }, 10000))
            << geometry(frameWindow()).width() << "x" << geometry(frameWindow()).height();
        ASSERT_TRUE(quit());
        EXPECT_EQ(iniValue("Settings", "Zoomed"), "1");
    }
}

// After a crash the resume question stands over the frame, drawn: what the screen shows
// where it stands is the question, not a black box.
TEST_F(WindowLayoutTest, TheResumeQuestionIsDrawnOnTheScreen)
{
    const QStringList visited = servePages({"A"});
    setLastVisit(visited);
    setIni("Settings", "Running", "1");
    ASSERT_NO_FATAL_FAILURE(start());
    unsigned long question = 0;
    ASSERT_TRUE(waitUntil([&] {
        for (unsigned long w : windowsTitled("Paravel"))
            if (w != frameWindow())
                question = w;
        return question != 0;
    })) << "the question is on the screen";
    const QRect where = geometry(question);
    ASSERT_FALSE(where.isEmpty());
    double black = -1;
    EXPECT_TRUE(waitUntil([&] { return (black = blackShare(where)) >= 0 && black < 0.1; }, 10000))
        << "black: " << black;
    EXPECT_TRUE(geometry(frameWindow()).contains(where)) << "over the frame";
    xdotool({"windowfocus", "--sync", QString::number(question)});
    xdotool({"key", "Return"});  // Yes
    ASSERT_TRUE(waitUntil([&] { return loaded({"A"}); }));
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), visited);
}

// A maximised page window has no title bar of its own: its page has the page area's whole
// height, the frame's title names it, and a window opened meanwhile comes maximised too.
// Tiled windows each keep their own title bar.
TEST_F(WindowLayoutTest, AMaximisedPageWindowHasNoTitleBarOfItsOwnAndTiledOnesDo)
{
    const QStringList titles = servePages({"A"});
    ASSERT_NO_FATAL_FAILURE(start({titles[0]}));
    ASSERT_TRUE(waitUntil([&] { return loaded({"A"}); }));
    const QSize full = viewportOf(pageShowing("/A.html"));
    EXPECT_TRUE(waitUntil([&] { return caption() == "A - Paravel"; }, 5000)) << caption().toStdString();

    key("ctrl+n");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("about:blank").title == "about:blank"; }));
    EXPECT_TRUE(waitUntil([&] { return viewportOf(pageShowing("about:blank")) == full; })) << "the new window opens maximised";

    key("ctrl+t");  // Tile Vertical
    QSize tiled;
    ASSERT_TRUE(waitUntil([&] { return (tiled = viewportOf(pageShowing("/A.html"))).width() < full.width() * 2 / 3; }));
    EXPECT_GE(full.height() - tiled.height(), 18) << "a tiled window's own title bar takes its height: " << full.height()
                                                   << " maximised, " << tiled.height() << " tiled";
}
