// Tabs on several rows in the built program: many resumed pages wrap onto rows, and the page
// area gives the rows their room; closing pages down to one row gives it back.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class TabRowsProgramTest : public ProgramHarness {
protected:
    TestServer server;

    // The height of the page on the screen (its window is maximised in the page area).
    int visiblePageHeight()
    {
        for (const PageTarget& p : pages()) {
            if (evaluate(p, "document.visibilityState").toString() == QLatin1String("visible"))
                return evaluate(p, "window.innerHeight").toInt();
        }
        return -1;
    }
};

}  // namespace

TEST_F(TabRowsProgramTest, ManyPagesWrapOntoRowsThatTakeTheirRoomFromThePageArea)
{
    QStringList visited;
    for (int i = 0; i < 16; ++i) {
        const QString path = QStringLiteral("/p%1.html").arg(i);
        server.page(path, "<html><head><title>P" + QByteArray::number(i) + "</title></head><body></body></html>");
        visited << server.url(path);
    }
    setIni("Settings", "goHome", "2");  // resume the last visit
    setIni("Settings", "MultiLineTab", "1");
    setIni("Settings", "AutoTab", "1");
    setIni("Settings", "MinTabWidth", "120");  // 16 tabs of 120 pixels need two rows of a 1280-pixel screen
    setLastVisit(visited);

    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pages().size() == 16; }));
    ASSERT_TRUE(waitUntil([&] { return visiblePageHeight() > 0; }));
    const int onRows = visiblePageHeight();

    while (pages().size() > 2) {
        const int before = pages().size();
        key("ctrl+w");
        ASSERT_TRUE(waitUntil([&] { return pages().size() < before; }));
    }
    // One row now: the page area grows by at least one row of tabs (about 20 pixels).
    EXPECT_TRUE(waitUntil([&] { return visiblePageHeight() >= onRows + 15; }))
        << "page height with rows " << onRows << ", with one row " << visiblePageHeight();
}
