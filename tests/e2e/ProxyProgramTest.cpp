// Proxies in the built program with the real engine. A TestServer on 127.0.0.1 stands in for
// the proxy: it gets the full address in the request line, so it answers for a made-up host
// name (the engine never sends 127.0.0.1 itself through a proxy).
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

const QString kMadeUp = QStringLiteral("http://madeup.test/page.html");

class ProxyProgramTest : public ProgramHarness {
protected:
    TestServer server;  // the pages
    TestServer proxy;   // the proxy

    void SetUp() override
    {
        ProgramHarness::SetUp();
        // The tool bar holds the Proxy and WProxy buttons only, at the start of its row.
        setIni("ToolBar", "B0", "24");
        setIni("ToolBar", "B1", "23");
        setIni("ToolBar", "B2", "-1");
        setIni("Proxy", "CategoryName", "Test");
        setIni("Proxy", "p1", QStringLiteral("127.0.0.1:%1").arg(proxy.serverPort()));
        setIni("Proxy", "pn1", "Test proxy");
        server.page("/start.html", titled("Start"));
    }

    int visibleWindows() const
    {
        return int(xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())}).split('\n').size());
    }

    // Opens the drop-down of the Proxy button (its arrow, found down the left edge of the
    // bars) and chooses its first proxy. The row is kept for the WProxy button beside it.
    int toolRow = 0;
    bool chooseFirstProxy()
    {
        const int before = visibleWindows();
        for (int y = toolRow ? toolRow : 30; y <= (toolRow ? toolRow : 140); y += 10) {
            click(67, y);
            if (waitUntil([&] { return visibleWindows() > before; }, 1500)) {
                toolRow = y;
                xdotool({"key", "Down", "Return"});
                return waitUntil([&] { return visibleWindows() == before; });
            }
        }
        return false;
    }

    // Types an address into the address box and opens it.
    void open(const QString& address)
    {
        key("alt+d");
        type(address);
        key("Return");
    }

    // True once the page at `part` shows a document of its own: a title that is not the
    // address and not `before`, the title of the document it came from.
    bool newTitleAt(const QString& part, const QString& before)
    {
        return waitUntil([&] {
            const PageTarget p = pageShowing(part);
            return !p.id.isEmpty() && !p.title.isEmpty() && !p.title.startsWith("http") && p.title != before;
        });
    }
};

}  // namespace

TEST_F(ProxyProgramTest, AProxyChosenFromTheMenuCarriesAMadeUpHostAndTurnedOffItIsGone)
{
    proxy.page(kMadeUp, titled("Through the proxy"));
    proxy.page(kMadeUp + "?second", titled("Through the proxy"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));

    ASSERT_TRUE(chooseFirstProxy()) << "the Proxy button's drop-down was not found";
    open(kMadeUp);
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Through the proxy"); })) << proxy.requested.join(",").toStdString();
    EXPECT_TRUE(proxy.requested.contains(kMadeUp));

    // The proxy in force is checked in the menu: choosing it again turns it off.
    ASSERT_TRUE(chooseFirstProxy());
    open(kMadeUp + "?second");
    EXPECT_TRUE(newTitleAt("?second", "Through the proxy")) << "the engine's page for a host it cannot find";
    EXPECT_FALSE(proxy.requested.contains(kMadeUp + "?second")) << "direct again: the made-up host is not found";

    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "EnableProxy"), "0");
    EXPECT_EQ(iniValue("Settings", "DefaultProxy"), QStringLiteral("127.0.0.1:%1").arg(proxy.serverPort()));
}

TEST_F(ProxyProgramTest, AWindowUsingAWebProxyOpensTypedAddressesThroughIt)
{
    const QString prefix = server.url("/wp?u=%s");
    setIni("Settings", "DefaultWebProxy", prefix);
    const QString through = "/wp?u=http%3A%2F%2Fmadeup.test%2Fa%3Fb%3D1%26c%3D2";
    server.page(through, titled("Served by the web proxy"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));

    // Find the tool bar's row by the Proxy button's drop-down, then leave it closed.
    const int before = visibleWindows();
    for (int y = 30; y <= 140 && !toolRow; y += 10) {
        click(67, y);
        if (waitUntil([&] { return visibleWindows() > before; }, 1500))
            toolRow = y;
    }
    ASSERT_NE(toolRow, 0) << "the tool bar was not found";
    xdotool({"key", "Escape"});
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == before; }));

    click(105, toolRow);  // WProxy: the page in front again, through the service
    ASSERT_TRUE(waitUntil([&] { return server.requested.filter("/wp?u=").size() == 1; }))
        << server.requested.join(",").toStdString();
    EXPECT_EQ(server.requested.filter("/wp?u=").first(), "/wp?u=" + QUrl::toPercentEncoding(server.url("/start.html")));

    open("http://madeup.test/a?b=1&c=2");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Served by the web proxy"); })) << server.requested.join(",").toStdString();
    EXPECT_TRUE(server.requested.contains(through));
    ASSERT_TRUE(quit());
}

TEST_F(ProxyProgramTest, APagesAddProxyAddsNothingUntilTheUserSaysYes)
{
    const auto asking = [](const char* name, const char* signal) {
        // Asked once the page has loaded and settled, so that the question keeps the focus.
        return titled("Asking", QByteArray("<script>onload = function () { setTimeout(function () {"
                                           "window.external.addProxy('") + name +
                                    "', 'http://' + '" + name + "'.toLowerCase() + '.test/?u=%s', 4, 1);"
                                    "fetch('" + signal + "'); }, 300); };</script>");
    };
    server.page("/no.html", asking("Declined", "/asked-no"));
    server.page("/yes.html", asking("Accepted", "/asked-yes"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/no.html")}));
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/asked-no"); }));
    // The page goes away with its question unanswered.
    key("ctrl+w");
    ASSERT_TRUE(waitUntil([&] { return pages().isEmpty(); }));

    open(server.url("/yes.html"));
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/asked-yes"); }));
    // OK has the focus in the page's question; the idle save writes the list once it changed.
    bool saved = false;
    for (int i = 0; i < 10 && !saved; ++i) {
        key("space");
        saved = waitUntil([&] { return readFile(ini()).contains("pn1=Accepted"); }, 2000);
    }
    EXPECT_TRUE(saved) << "the yes added the web proxy";
    ASSERT_TRUE(quit());
    const QByteArray file = readFile(ini());
    EXPECT_TRUE(file.contains("p1=http://accepted.test/?u=%s"));
    EXPECT_FALSE(file.contains("declined")) << "nothing without a yes";
}

TEST_F(ProxyProgramTest, AnOpenAddProxyQuestionLeavesTheOtherPagesWorking)
{
    server.page("/flood.html", titled("Flood", "<script>for (var i = 0; i < 200; ++i)"
                                               " window.external.addProxy('P' + i, 'p' + i + '.test:80', 3, 0);"
                                               "fetch('/flooded');</script>"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/flood.html")}));
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/flooded"); }));
    // One question is open over the flooding page; a new window still gets its page.
    key("ctrl+n");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2; })) << pages().size();
    ASSERT_TRUE(quit());
    EXPECT_FALSE(readFile(ini()).contains("p0.test")) << "nothing without a yes";
}

// The proxy in force at the last close is in force from the first page of the next start, a
// proxy on this computer included: the first page goes through it, and the choice stays.
TEST_F(ProxyProgramTest, TheProxyInForceAtCloseCarriesTheFirstPageOfTheNextStart)
{
    proxy.page(kMadeUp, titled("Through the proxy"));
    setIni("Settings", "DefaultProxy", QStringLiteral("127.0.0.1:%1").arg(proxy.serverPort()));
    setIni("Settings", "EnableProxy", "1");
    ASSERT_NO_FATAL_FAILURE(start({kMadeUp}));
    EXPECT_TRUE(waitUntil([&] { return pageLoaded("Through the proxy"); })) << "the first page went direct";
    EXPECT_TRUE(proxy.requested.contains(kMadeUp));
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "EnableProxy"), "1") << "the user's choice is kept";
}
