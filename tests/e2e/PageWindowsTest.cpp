// Page windows as a user works with them: keys, links and the content list, on the built
// program with its files on disk.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

// Only adds a server that lives for the whole test.
class PageWindowsE2E : public ProgramHarness {
protected:
    TestServer server;
};

}  // namespace

TEST_F(PageWindowsE2E, CtrlWClosesTheActiveWindowAndAltZBringsItBack)
{
    server.page("/one.html", titled("One"));
    server.page("/two.html", titled("Two"));
    // goHome set to 2 together with a lastvisit list makes the start reopen the listed pages, as
    // the wait for both titles shows.
    setIni("Settings", "goHome", "2");
    setLastVisit({server.url("/one.html"), server.url("/two.html")});
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two"); }));

    key("ctrl+w");  // the first window is the active one after a resume
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 1; }));
    // Whichever page is gone is the closed one, so the test does not depend on which window was
    // active.
    const QString closed = pageLoaded("One") ? "Two" : "One";
    key("alt+z");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2 && pageLoaded(closed); })) << "undo close reopens it";
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit().size(), 2);
    // The reopened page is saved in the session again at quit.
    EXPECT_TRUE(lastVisit().contains(server.url("/" + closed.toLower() + ".html")));
}

TEST_F(PageWindowsE2E, AClickedLinkOpensInANewWindowWithLinkInNewWindow)
{
    // The link fills the whole viewport, so a click anywhere on the page area hits it.
    server.page("/links.html", titled("Links", "<a href='/target.html' style='display:block;width:100vw;height:100vh'>go</a>"));
    server.page("/target.html", titled("Target"));
    setIni("Settings", "LinkInNewWindow", "1");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/links.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Links"); }));

    // A real click in the middle of the frame, where the page (a link all over) is.
    const QRect frame = geometry(frameWindow());
    click(frame.width() / 2, frame.height() / 2 + 40);
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Target"); }));
    EXPECT_TRUE(pageLoaded("Links")) << "the link's own page stays";
    ASSERT_TRUE(quit());
    // The session lists the link's page first and then the window the click opened.
    EXPECT_EQ(lastVisit(), (QStringList{server.url("/links.html"), server.url("/target.html")}));
}

TEST_F(PageWindowsE2E, TheContentListOnDiskKeepsItsImagesFromTheServer)
{
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR4nGP4z8DAwMDAxMDAAAANBwEBtQu7fgAAAABJRU5ErkJggg==");
    server.page("/img.html", titled("Img", "<img id='ad' src='/banner.png'><img id='ok' src='/logo.png'>"));
    server.page("/banner.png", png, "image/png");
    server.page("/logo.png", png, "image/png");
    // The filter is switched on, and its one pattern is written to LTUrlFilter.ini in the program
    // folder, not to the main ini.
    setIni("Settings", "UseUrlFilter", "1");
    setIni("Filter", "url0", "*/banner.png", programDir() + "LTUrlFilter.ini");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/img.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Img"); }));

    const PageTarget img = pageShowing("/img.html");
    QJsonValue widths;
    ASSERT_TRUE(waitUntil([&] {
        // The script gives an empty string until the page has fully loaded, so the wait repeats
        // until both widths are known.
        widths = evaluate(img, "document.readyState == 'complete' ? document.getElementById('ad').naturalWidth + ',' + "
                               "document.getElementById('ok').naturalWidth : ''");
        return !widths.toString().isEmpty();
    }));
    // The filtered image reports a width of 1, while the served one reports its own width.
    EXPECT_EQ(widths.toString(), "1,2") << "the listed image is the transparent one";
    // requested holds the paths the server was asked for: the filtered image was never fetched.
    EXPECT_FALSE(server.requested.contains("/banner.png"));
    EXPECT_TRUE(server.requested.contains("/logo.png"));
    ASSERT_TRUE(quit());
    // After quitting, the filter file still holds the pattern unchanged.
    EXPECT_EQ(QString::fromStdString(platform::PrivateProfile(programDir() + "LTUrlFilter.ini").readString("Filter", "url0", "")),
              "*/banner.png");
}

// A window that a page's script opened closes when its own script calls window.close(); a
// window the user has browsed in does not (the engine, as current browsers, refuses that one).
TEST_F(PageWindowsE2E, AWindowAScriptOpenedClosesWhenItsScriptClosesIt)
{
    // The button fills the viewport, so a click at (100, 100) in the page hits it.
    server.page("/opener.html", titled("Opener", "<button onclick=\"window.open('/child.html')\" "
                                                 "style='width:100vw;height:100vh'>open</button>"));
    // The child closes itself 700 ms after it loads.
    server.page("/child.html", titled("Child", "<script>setTimeout(function () { window.close(); }, 700);</script>"));
    server.page("/start.html", titled("Start"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));
    // The navigation gives the opener window a second history entry, which is why its own
    // window.close() is refused below.
    evaluate(pageShowing("/start.html"), "location.href = '/opener.html'");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Opener"); }));
    const PageTarget opener = pageShowing("/opener.html");

    // A real click, so window.open is called from a user gesture rather than from a bare script
    // call.
    clickInPage(opener, 100, 100);
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Child"); })) << "the script opens its window";
    EXPECT_TRUE(waitUntil([&] { return !pageLoaded("Child") && pages().size() == 1; })) << "and the window's own script closes it";

    evaluate(opener, "window.close()");
    // A fixed wait, because the expected outcome is that nothing happens and there is no change to
    // wait for.
    QTest::qWait(1000);
    EXPECT_TRUE(pageLoaded("Opener")) << "a window the user browsed in stays";
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), QStringList{server.url("/opener.html")}) << "the closed window is no page of the session";
}
