// The frame's keys as a user presses them, on the built program.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include <QImage>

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

namespace {

// Where the page shows the engine's find highlights, in a capture of the page: the rows of
// the highlighted match (orange) and whether other matches are highlighted (yellow).
struct Highlights {
    int activeTop = -1;
    bool others = false;
    bool any() const { return activeTop >= 0 || others; }
};

Highlights highlightsIn(const QImage& image)
{
    Highlights h;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool yellow = c.red() > 230 && c.green() > 230 && c.blue() < 60;
            const bool orange = c.red() > 230 && c.green() > 120 && c.green() < 180 && c.blue() < 90;
            h.others = h.others || yellow;
            if (orange && h.activeTop < 0)
                h.activeTop = y;
        }
    return h;
}

}  // namespace

TEST_F(ProgramHarness, CtrlFHighlightsAsTheUserTypesEnterMovesOnAndEscTakesTheHighlightsAway)
{
    TestServer server;
    server.page("/words.html", "<html><head><title>Words</title></head><body style='font-size:40px'>"
                               "<p>kiwi one</p><p>kiwi two</p><p>kiwi three</p></body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/words.html")}));
    PageTarget page;
    ASSERT_TRUE(waitUntil([&] { return (page = pageShowing("/words.html")).title == "Words"; }));
    auto capture = [&] {
        const QJsonObject shot = devtools(page, "Page.captureScreenshot", {{"format", "png"}});
        return highlightsIn(QImage::fromData(QByteArray::fromBase64(shot.value("data").toString().toLatin1()), "PNG"));
    };
    ASSERT_FALSE(capture().any());

    key("ctrl+f");
    type("kiwi");
    Highlights first;
    ASSERT_TRUE(waitUntil([&] { return (first = capture()).activeTop >= 0 && first.others; }))
        << "the matches are highlighted as the word is typed";

    key("Return");
    Highlights second;
    ASSERT_TRUE(waitUntil([&] { return (second = capture()).activeTop > first.activeTop; })) << "Enter: the next match";
    key("shift+Return");
    ASSERT_TRUE(waitUntil([&] { return capture().activeTop == first.activeTop; })) << "Shift+Enter: back to the first";

    key("Escape");
    ASSERT_TRUE(waitUntil([&] { return !capture().any(); })) << "Esc takes every highlight away";
    EXPECT_EQ(evaluate(page, "document.title").toString(), "Words");
}

namespace {

class BrowserKeysTest : public ProgramHarness {
protected:
    // The title of the page in front (the others are hidden behind it).
    QString visibleTitle()
    {
        for (const PageTarget& p : pages()) {
            if (evaluate(p, "document.visibilityState").toString() == QLatin1String("visible"))
                return p.title;
        }
        return {};
    }
};

}  // namespace

// The keys every current browser has, where no other command holds them: Ctrl+Shift+T brings
// the closed page back in front at its old place, Ctrl+U shows the page's source, Ctrl+D adds
// the page to the favorites, Ctrl+H shows the History pane; Ctrl+2 goes to the second tab.
TEST_F(BrowserKeysTest, CurrentBrowsersKeysDoTheirJobs)
{
    TestServer server;
    QStringList addresses;
    for (const char* t : {"A", "B", "C"}) {
        server.page(QStringLiteral("/%1.html").arg(t), titled(t));
        addresses << server.url(QStringLiteral("/%1.html").arg(t));
    }
    setIni("Settings", "goHome", "2");
    setLastVisit(addresses);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("A") && pageLoaded("B") && pageLoaded("C"); }));

    key("ctrl+2");
    ASSERT_TRUE(waitUntil([&] { return visibleTitle() == "B"; }));
    key("ctrl+w");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 2; }));
    key("ctrl+shift+t");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("B") && visibleTitle() == "B"; })) << "back, in front";

    key("ctrl+u");
    ASSERT_TRUE(waitUntil([&] { return pageShowing("view-source:" + addresses[1]).id.size() > 0; }));
    EXPECT_TRUE(waitUntil([&] { return visibleTitle().contains("B.html"); })) << "the source is in front";
    key("ctrl+w");
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 3; }));
    key("ctrl+2");
    ASSERT_TRUE(waitUntil([&] { return visibleTitle() == "B"; }));

    const PageTarget b = pageShowing("/B.html");
    const int fullWidth = evaluate(b, "innerWidth").toInt();
    key("ctrl+h");
    EXPECT_TRUE(waitUntil([&] { return evaluate(b, "innerWidth").toInt() < fullWidth - 100; })) << "the History pane takes its room";

    key("ctrl+d");
    ASSERT_TRUE(waitUntil([&] { return windowsTitled("Add to Favorite").size() == 1; })) << "Ctrl+D asks where to add the page";
    xdotool({"key", "--clearmodifiers", "Return"});
    const QString shortcut = dir.filePath("data/paravel/Favorites/B.url");
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(shortcut); }));

    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), addresses) << "the reopened page is back at its place in the tab order";
}
