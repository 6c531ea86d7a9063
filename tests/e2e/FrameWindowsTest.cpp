// The frame and its page windows as a user meets them: the built program with its
// Paravel.ini on disk and pages on 127.0.0.1.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class FrameWindowsTest : public ProgramHarness {
protected:
    TestServer server;

    static QByteArray titled(const char* title, const QByteArray& body = {})
    {
        return "<html><head><title>" + QByteArray(title) + "</title></head><body>" + body + "</body></html>";
    }
    bool pageLoaded(const QString& title)
    {
        for (const PageTarget& p : pages())
            if (p.title == title)
                return true;
        return false;
    }
    // The page in front is the one with the keyboard focus.
    bool inFront(const QString& part)
    {
        focusFrame();
        return evaluate(pageShowing(part), "document.hasFocus()").toBool();
    }
};

}  // namespace

TEST_F(FrameWindowsTest, FullScreenInTheFileStartsInFullScreen)
{
    server.page("/a.html", titled("A"));
    setIni("Settings", "FullScreen", "1");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("A"); }));
    // The whole screen of the X server (1280 x 1024), with no caption or bars around the page.
    ASSERT_TRUE(waitUntil([&] { return geometry(frameWindow()).size() == QSize(1280, 1024); }, 10000))
        << geometry(frameWindow()).width() << "x" << geometry(frameWindow()).height();
    const PageTarget page = pageShowing("/a.html");
    EXPECT_GT(evaluate(page, "window.innerHeight").toInt(), 700) << "the page fills the screen";
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "FullScreen"), "1") << "closing in full screen starts the next run in it";
}

TEST_F(FrameWindowsTest, ADuplicatePopUpWithActiveNewBringsItsTabForward)
{
    server.page("/shown.html", titled("Shown"));
    server.page("/opener.html", titled("Opener", "<a id='l' href='#' onclick=\"window.open('/shown.html'); return false;\" "
                                                 "style='display:block;width:400px;height:300px'>open</a>"));
    setIni("Settings", "EnableDupFilter", "1");
    setIni("Settings", "ActiveNew", "1");
    setIni("Settings", "goHome", "2");
    setLastVisit({server.url("/shown.html"), server.url("/opener.html")});
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Shown") && pageLoaded("Opener"); }));
    ASSERT_TRUE(waitUntil([&] { return inFront("/opener.html"); }, 10000));
    EXPECT_FALSE(inFront("/shown.html"));

    const int before = int(server.requested.count("/shown.html"));
    clickInPage(pageShowing("/opener.html"), 100, 100);  // a user's click: the page opens its pop-up
    ASSERT_TRUE(waitUntil([&] { return inFront("/shown.html"); }, 10000));
    EXPECT_FALSE(inFront("/opener.html"));
    EXPECT_EQ(server.requested.count("/shown.html"), before) << "the duplicate never loaded";
    EXPECT_EQ(pages().size(), 2) << "the pop-up is gone";
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), (QStringList{server.url("/shown.html"), server.url("/opener.html")}));
}
