// The frame's keys as a user presses them, on the built program.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

TEST_F(ProgramHarness, CtrlNOpensABlankWindowThatTheCloseLeavesOutOfTheLastVisit)
{
    TestServer server;
    server.page("/a.html", "<html><head><title>A</title></head><body>A</body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return !pageShowing("/a.html").id.isEmpty(); }));

    key("ctrl+n");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2; })) << pages().size();
    EXPECT_FALSE(pageShowing("about:blank").id.isEmpty());
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), QStringList{server.url("/a.html")});
}
