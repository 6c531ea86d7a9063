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
