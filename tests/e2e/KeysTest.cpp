// The frame's keys as a user presses them, on the built program.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

TEST_F(ProgramHarness, CtrlNOpensABlankWindowThatTheCloseWritesInTabOrder)
{
    TestServer server;
    server.page("/a.html", "<html><head><title>A</title></head><body>A</body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return !pageShowing("/a.html").id.isEmpty(); }));

    key("ctrl+n");
    // The blank page has loaded once its title is there; its window has its tab by then.
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2 && pageShowing("about:blank").title == "about:blank"; }));
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), (QStringList{server.url("/a.html"), "about:blank"}));
}
