// The address box as a user meets it in the built program: a new blank window waits for an
// address, Enter opens it, and leaving the box opens nothing.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

QByteArray titled(const char* title)
{
    return "<html><head><title>" + QByteArray(title) + "</title></head><body>" + title + "</body></html>";
}

}  // namespace

TEST_F(ProgramHarness, CtrlNThenTypingOpensTheAddressAndLeavingTheBoxOpensNothing)
{
    TestServer server;
    server.page("/a.html", titled("A"));
    server.page("/typed.html", titled("Typed"));
    server.page("/after.html", titled("After"));
    // Each address of the box opens a window of its own: a second opening of the typed address
    // would be a second window, not a reload that the engine might fold into the first.
    setIni("Settings", "AddressInNewWindow", "1");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return !pageShowing("/a.html").id.isEmpty(); }));

    key("ctrl+n");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2; }));
    type(server.url("/typed.html"));  // straight into the box, over its selected text
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/typed.html").title == "Typed"; }))
        << "requests: " << server.requested.join(' ').toStdString();

    // The box now shows an address of its list; Tab leaves it.
    key("alt+d");
    key("Tab");
    // Something that surely opens, typed after the Tab: once it is there, anything the Tab
    // had set off is there too.
    key("alt+d");
    type(server.url("/after.html"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/after.html").title == "After"; }));
    EXPECT_EQ(server.requested.count("/typed.html"), 1) << server.requested.join(' ').toStdString();
    int typedPages = 0;
    for (const PageTarget& p : pages())
        typedPages += p.url.contains("/typed.html") ? 1 : 0;
    EXPECT_EQ(typedPages, 1);
}
