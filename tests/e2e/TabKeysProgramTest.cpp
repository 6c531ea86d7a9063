// Walking the tabs with the keyboard, and the tab a new window from a link brings forward, on
// the built program.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class TabKeysProgramTest : public ProgramHarness {
protected:
    TestServer server;

    // The title of the page in front (the others are hidden behind it).
    QString visibleTitle()
    {
        for (const PageTarget& p : pages()) {
            if (evaluate(p, "document.visibilityState").toString() == QLatin1String("visible"))
                return p.title;
        }
        return {};
    }
    bool loaded(const QStringList& titles)
    {
        return std::all_of(titles.begin(), titles.end(), [this](const QString& t) { return pageLoaded(t); });
    }
};

}  // namespace

TEST_F(TabKeysProgramTest, CtrlTabVisitsTheTabsInOrderAndCtrlShiftTabGoesBack)
{
    QStringList addresses;
    for (const char* t : {"A", "B", "C", "D"}) {
        server.page(QStringLiteral("/%1.html").arg(t), titled(t));
        addresses << server.url(QStringLiteral("/%1.html").arg(t));
    }
    setIni("Settings", "goHome", "2");  // resume the last visit
    setLastVisit(addresses);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return loaded({"A", "B", "C", "D"}); }));
    ASSERT_TRUE(waitUntil([&] { return visibleTitle() == "A"; })) << "the first window is in front after a resume";

    for (const char* next : {"B", "C", "D"}) {
        key("ctrl+Tab");
        EXPECT_TRUE(waitUntil([&] { return visibleTitle() == next; })) << next << " expected, " << visibleTitle().toStdString();
    }
    key("ctrl+Tab");
    EXPECT_TRUE(waitUntil([&] { return visibleTitle() == "A"; })) << "past the last tab: the first";
    key("ctrl+shift+Tab");
    EXPECT_TRUE(waitUntil([&] { return visibleTitle() == "D"; })) << "back from the first: the last";
    key("ctrl+2");
    EXPECT_TRUE(waitUntil([&] { return visibleTitle() == "B"; }));
}

TEST_F(TabKeysProgramTest, ALinkToANewWindowHighlightsTheNewTab)
{
    server.page("/opener.html",
                titled("Opener", "<a href='/blank.html' target='_blank' style='display:block;width:100vw;height:100vh'>go</a>"));
    server.page("/blank.html", titled("Blank"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/opener.html")}));
    ASSERT_TRUE(waitUntil([&] { return loaded({"Opener"}); }));

    const QRect frame = geometry(frameWindow());
    click(frame.width() / 2, frame.height() / 2 + 40);
    ASSERT_TRUE(waitUntil([&] { return loaded({"Blank"}) && visibleTitle() == "Blank"; })) << "the new page is in front";
    // The new tab stands after the opener's: when it is the highlighted one, the next tab is
    // the opener's (wrapping); a highlight left on the opener would stay on the new page.
    key("ctrl+Tab");
    EXPECT_TRUE(waitUntil([&] { return visibleTitle() == "Opener"; })) << visibleTitle().toStdString();
    key("ctrl+Tab");
    ASSERT_TRUE(waitUntil([&] { return visibleTitle() == "Blank"; }));
    key("ctrl+w");  // closes the page in front, and the highlight goes with it
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 1; }));
    EXPECT_EQ(pages().value(0).title, "Opener");
}
