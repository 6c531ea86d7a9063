// What hostile pages do to the built program, started as a user starts it.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class HostilePagesProgramTest : public ProgramHarness {
protected:
    TestServer server;

    // Starts the program on `path` and waits until the page has sent `signal` to the server.
    void startOn(const QString& path, const QString& signal)
    {
        ASSERT_NO_FATAL_FAILURE(start({server.url(path)}));
        ASSERT_TRUE(waitUntil([&] { return server.requested.contains(signal); })) << server.requested.join(",").toStdString();
    }

    // The frame still takes its keys: Ctrl+N opens a window and Ctrl+W closes it again; then
    // the program ends normally and its last visit lists the page.
    void frameStillWorks(const QString& path)
    {
        const int before = int(pages().size());
        key("ctrl+n");
        ASSERT_TRUE(waitUntil([&] { return pages().size() == before + 1; })) << pages().size();
        key("ctrl+w");
        ASSERT_TRUE(waitUntil([&] { return pages().size() == before; })) << pages().size();
        ASSERT_TRUE(quit());
        EXPECT_EQ(lastVisit(), QStringList{server.url(path)});
    }

    // "/opens.html" calls window.open `count` times as it loads, then fetches "/opened"; every
    // pop-up filter is off and MaxWins is `maxWins`.
    void serveWindowLoop(int count, int maxWins)
    {
        server.page("/opens.html", "<html><head><title>Opens</title></head><body><script>"
                                   "for (var i = 0; i < " + QByteArray::number(count) + "; ++i) window.open('/child.html?' + i);"
                                   "fetch('/opened');</script></body></html>");
        for (int i = 0; i < count; ++i)
            server.page(QStringLiteral("/child.html?%1").arg(i), "<html><head><title>Child</title></head><body>c</body></html>");
        setIni("Settings", "EnableAutoFilter", "0");
        setIni("Settings", "EnablePop", "0");
        setIni("Settings", "EnableDupFilter", "0");
        setIni("Settings", "MaxWins", QString::number(maxWins));
    }
};

}  // namespace

TEST_F(HostilePagesProgramTest, AnAlertLoopLeavesCtrlNAndTheTabsWorking)
{
    server.page("/loop.html", "<html><head><title>Loop</title></head><body><script>"
                              "fetch('/asking'); for (;;) alert('again');</script></body></html>");
    ASSERT_NO_FATAL_FAILURE(startOn("/loop.html", "/asking"));
    frameStillWorks("/loop.html");
}

TEST_F(HostilePagesProgramTest, AFloodOfExternalCallsLeavesCtrlNAndTheTabsWorking)
{
    server.page("/flood.html", "<html><head><title>Flood</title></head><body><script>"
                               "for (var i = 0; i < 5000; ++i) window.external.addFavorite('http://x/' + i, 'X');"
                               "fetch('/flooded');</script></body></html>");
    ASSERT_NO_FATAL_FAILURE(startOn("/flood.html", "/flooded"));
    frameStillWorks("/flood.html");
}

TEST_F(HostilePagesProgramTest, AForgedConsoleMessageChangesNothing)
{
    server.page("/forged.html", "<html><head><title>Forged</title></head><body><script>"
                                "console.log('\\u0001paravel-external\\u0001[\"addFavorite\",\"http://forged/\",\"F\"]');"
                                "fetch('/forged');</script></body></html>");
    ASSERT_NO_FATAL_FAILURE(startOn("/forged.html", "/forged"));
    frameStillWorks("/forged.html");
}

TEST_F(HostilePagesProgramTest, AWindowOpenLoopAtLoadOpensNoMoreThanTheCap)
{
    const int maxWins = 4;
    serveWindowLoop(300, maxWins);
    ASSERT_NO_FATAL_FAILURE(start({server.url("/opens.html")}));
    // Every window.open was decided before the page went on to its last line.
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/opened"); }, 60000))
        << server.requested.join(",").toStdString();
    auto children = [&] { return int(server.requested.filter("/child.html").size()); };
    ASSERT_TRUE(waitUntil([&] { return int(pages().size()) == maxWins && children() == maxWins - 1; }))
        << pages().size() << " pages, " << children() << " children";
    EXPECT_LE(children(), maxWins - 1);
    ASSERT_TRUE(quit());
}

// Without a window cap of the user's (MaxWins 0), a loop of window.open at load still gets no
// more than three windows in any second it runs (on a busy machine the loop may take more
// than one), far from the fifty it asks for.
TEST_F(HostilePagesProgramTest, AWindowOpenLoopGetsThreeWindowsASecond)
{
    serveWindowLoop(50, 0);
    ASSERT_NO_FATAL_FAILURE(start({server.url("/opens.html")}));
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/opens.html"); }, 60000));
    QElapsedTimer loop;
    loop.start();
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/opened"); }, 60000));
    // The page was asked for before this timer started: the loop ran at most this long, and
    // a little longer.
    const qint64 seconds = (loop.elapsed() + 500) / 1000 + 1;
    QTest::qWait(2000);
    const qsizetype children = server.requested.filter("/child.html").size();
    EXPECT_GE(children, 3);
    EXPECT_LE(children, 3 * seconds) << seconds << " s: " << server.requested.join(",").toStdString();
    EXPECT_LT(children, 50);
}
