// The address box as a user meets it in the built program: a new blank window waits for an
// address, Enter opens it, and leaving the box opens nothing.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

TEST_F(ProgramHarness, CtrlNThenTypingOpensTheAddressAndLeavingTheBoxOpensNothing)
{
    TestServer server;
    server.page("/a.html", titled("A"));
    server.page("/typed.html", titled("Typed"));
    server.page("/second.html", titled("Second"));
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

    // A second address: the box shows it, while the list's current item is the first one.
    key("alt+d");
    type(server.url("/second.html"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/second.html").title == "Second"; }));

    // Tab leaves the box, whose text is an item of its list.
    key("alt+d");
    key("Tab");
    // Something that surely opens, typed after the Tab: once it is there, anything the Tab
    // had set off is there too.
    key("alt+d");
    type(server.url("/after.html"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/after.html").title == "After"; }));
    for (const char* path : {"/typed.html", "/second.html"}) {
        EXPECT_EQ(server.requested.count(path), 1) << path << ": " << server.requested.join(' ').toStdString();
        int shown = 0;
        for (const PageTarget& p : pages())
            shown += p.url.contains(path) ? 1 : 0;
        EXPECT_EQ(shown, 1) << path;
    }
}

TEST_F(ProgramHarness, TypedAddressesAreOfferedAsTheBoxCompletesAndAChosenOneOpens)
{
    TestServer server;
    server.page("/a.html", titled("A"));
    server.page("/typed.html", titled("Typed"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/a.html").title == "A"; }));
    key("alt+d");
    type(server.url("/typed.html"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/typed.html").title == "Typed"; }));
    ASSERT_EQ(server.requested.count("/typed.html"), 1);

    // Part of the address past its scheme: the typed address is offered; the arrow takes it
    // into the box and Enter opens it. The keys go to the offered list, which holds the
    // keyboard while it is shown.
    key("alt+d");
    type(QStringLiteral("127.0.0.1:%1/ty").arg(server.serverPort()));
    xdotool({"key", "--clearmodifiers", "Down"});
    xdotool({"key", "--clearmodifiers", "Return"});
    EXPECT_TRUE(waitUntil([&] { return server.requested.count("/typed.html") == 2 || server.requested.contains("/ty"); }));
    EXPECT_EQ(server.requested.count("/typed.html"), 2) << server.requested.join(' ').toStdString();
}

// Words typed in the box are searched with the search address of Paravel.ini, and the server
// receives them as they were typed.
TEST_F(ProgramHarness, TypedWordsReachTheSearchServerAsTyped)
{
    TestServer server;
    server.page("/a.html", titled("A"));
    const QString query = "/find?q=cats%20%26%20dogs%20%231%20%2B2%20100%25";
    server.page(query, titled("Found"));
    setIni("Settings", "SearchUrl", server.url("/find?q=%s"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/a.html").title == "A"; }));

    key("alt+d");
    type("cats & dogs #1 +2 100%");
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Found"); })) << server.requested.join(' ').toStdString();
    EXPECT_TRUE(server.requested.contains(query));
    ASSERT_TRUE(quit());
}

// An address typed to its end opens as typed, though a longer typed address begins with it.
TEST_F(ProgramHarness, AnExactlyTypedAddressOpensAsTyped)
{
    TestServer server;
    server.page("/a.html", titled("A"));
    server.page("/form.html", titled("Form"));
    server.page("/form.html?fourth=1", titled("Fourth"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/a.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageShowing("/a.html").title == "A"; }));
    key("alt+d");
    type(server.url("/form.html?fourth=1"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Fourth"); }));

    key("alt+d");
    type(server.url("/form.html"));
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Form"); })) << server.requested.join(' ').toStdString();
    EXPECT_EQ(server.requested.count("/form.html?fourth=1"), 1);
    ASSERT_TRUE(quit());
}

// Tab and Shift+Tab from the address box lead into the page in front, never into another page
// window: with three tabs and the third in front, F6 then Tab then Enter follows the third
// page's first link, and Shift+Tab reaches its last one. Tab out of the page's last link
// leaves the same page in front.
TEST_F(ProgramHarness, TabFromTheAddressBoxGoesIntoThePageInFront)
{
    TestServer server;
    QStringList addresses;
    for (const char* t : {"A", "B", "C"}) {
        server.page(QStringLiteral("/%1.html").arg(t),
                    titled(t, QStringLiteral("<a id=first href='/%1-first.html'>first</a> <a id=last href='/%1-last.html'>last</a>")
                                  .arg(t).toUtf8()));
        server.page(QStringLiteral("/%1-first.html").arg(t), titled("followed"));
        addresses << server.url(QStringLiteral("/%1.html").arg(t));
    }
    setIni("Settings", "goHome", "2");
    setLastVisit(addresses);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("A") && pageLoaded("B") && pageLoaded("C"); }));
    key("ctrl+3");
    const PageTarget c = pageShowing("/C.html");
    auto visible = [&](const PageTarget& p) { return evaluate(p, "document.visibilityState").toString() == "visible"; };
    auto focused = [&](const PageTarget& p) {
        return evaluate(p, "document.hasFocus() && document.activeElement ? document.activeElement.id : ''").toString();
    };
    ASSERT_TRUE(waitUntil([&] { return visible(c); }));

    key("F6");
    key("shift+Tab");
    EXPECT_TRUE(waitUntil([&] { return focused(c) == "last"; })) << "Shift+Tab: the page's last link";
    key("Tab");
    EXPECT_TRUE(waitUntil([&] { return focused(c) != "last"; })) << "Tab out of the page's last link";
    EXPECT_TRUE(visible(c)) << "the same page stays in front";
    EXPECT_FALSE(visible(pageShowing("/A.html")));

    key("alt+d");
    key("Tab");
    ASSERT_TRUE(waitUntil([&] { return focused(c) == "first"; })) << "Tab: the page's first link";
    EXPECT_TRUE(visible(c));
    key("Return");
    EXPECT_TRUE(waitUntil([&] { return !pageShowing("/C-first.html").id.isEmpty(); })) << "Enter follows the link in the page in front";
    EXPECT_FALSE(pageShowing("/A.html").id.isEmpty()) << "the first page stays where it was";
}
