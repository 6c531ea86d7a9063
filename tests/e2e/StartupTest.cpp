// Start-up as a user meets it: the program started as a process with its files on disk,
// pages on 127.0.0.1, and the files it wrote at close read back.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class StartupTest : public ProgramHarness {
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
};

}  // namespace

TEST_F(StartupTest, ResumedPagesKeepTheirTabOrder)
{
    server.page("/one.html", titled("One"));
    server.page("/two.html", titled("Two"));
    server.page("/three.html", titled("Three"));
    const QStringList visited{server.url("/one.html"), server.url("/two.html"), server.url("/three.html")};
    setIni("Settings", "goHome", "2");  // resume the last visit without asking
    setLastVisit(visited);

    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two") && pageLoaded("Three"); }));
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), visited) << "the close writes the pages in tab order";
}

TEST_F(StartupTest, APopupListInTheFileIsInForceFromTheStart)
{
    server.page("/opener.html", titled("Opener", "<script>window.open('/ad.html'); window.open('/wanted.html');</script>"));
    server.page("/ad.html", titled("Ad"));
    server.page("/wanted.html", titled("Wanted"));
    setIni("Popups", "popup1", server.url("/ad.html"));

    ASSERT_NO_FATAL_FAILURE(start({server.url("/opener.html")}));
    // The unlisted pop-up proves the page's script ran; both were asked for in one go.
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Wanted"); }));
    EXPECT_FALSE(server.requested.contains("/ad.html"));
    EXPECT_FALSE(pageLoaded("Ad"));
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Popups", "popup1"), server.url("/ad.html")) << "the list survives the close";
}
