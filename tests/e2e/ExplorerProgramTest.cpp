// The explorer bar as a user meets it: the built program with its Paravel.ini and side files
// on disk, driven by real keys; the bar's width is seen in the width left to the page.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class ExplorerE2E : public ProgramHarness {
protected:
    TestServer server;

    // A side file of the built program copied into the program folder of the test.
    void copySideFile(const char* name)
    {
        QFile::copy(QFileInfo(QStringLiteral(PARAVEL_EXE)).absolutePath() + "/" + name, programDir() + name);
    }
    // View > Explore Bar > the item of `mnemonic`, with the keys.
    void explorerCommand(const QString& mnemonic)
    {
        key("alt+v");
        key("Down");   // from "&Toolbars" to "Explore Bar"
        key("Right");  // into its submenu
        key(mnemonic);
    }
    int pageWidth(const PageTarget& page) { return evaluate(page, "innerWidth").toInt(); }
    // Waits until the bar takes its room beside the page.
    bool barShown(const PageTarget& page, int fullWidth)
    {
        return waitUntil([&] { return pageWidth(page) < fullWidth - 100; });
    }
    // A click into the bar's tree, below its items: the tree gets the keys.
    void focusBarTree()
    {
        const QRect frame = geometry(frameWindow());
        click(30, frame.height() / 2);
    }
    void keyInto(unsigned long window, const QString& keys)
    {
        xdotool({"windowfocus", "--sync", QString::number(window)});
        xdotool({"key", "--clearmodifiers", keys});
    }
    QString favorites() const { return dir.filePath("data/paravel/Favorites") + "/"; }
};

}  // namespace

// "&History" shows the bar (the page gets narrower), a second time hides it (the page gets
// its width back, and the bar's record says no pane), a third time shows it again; the pane
// is left in ExpBar when the program closes.
TEST_F(ExplorerE2E, HistoryTwiceHidesTheBar)
{
    server.page("/start.html", titled("Start"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));
    const PageTarget page = pageShowing("/start.html");
    const int fullWidth = pageWidth(page);
    ASSERT_GT(fullWidth, 300);

    explorerCommand("h");
    ASSERT_TRUE(barShown(page, fullWidth)) << pageWidth(page);

    explorerCommand("h");
    ASSERT_TRUE(waitUntil([&] { return pageWidth(page) == fullWidth; })) << pageWidth(page);
    EXPECT_EQ(iniValue("Settings", "ExpBar"), "") << "written when the bar closed";

    explorerCommand("h");
    ASSERT_TRUE(barShown(page, fullWidth)) << pageWidth(page);
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "ExpBar"), "History");
    EXPECT_GT(iniValue("Settings", "ExpWidth").toInt(), 100);
}

// With ExpBar = Search the Search pane is there at start with the program's search page; its
// list holds the quick searches, and a search opens its results in a page window.
TEST_F(ExplorerE2E, TheSearchPaneAtStartSearchesWithAQuickSearch)
{
    copySideFile("search.htm");
    server.page("/start.html", titled("Start"));
    server.page("/find?q=two%20words", titled("Found"));
    setIni("QuickSearch", "N0", "local", programDir() + "LTQuickSearch.ini");
    setIni("QuickSearch", "S0", server.url("/find?q=%s"), programDir() + "LTQuickSearch.ini");
    setIni("Settings", "ExpBar", "Search");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));

    PageTarget pane;
    ASSERT_TRUE(waitUntil([&] {
        pane = pageShowing("search.htm");
        return !pane.id.isEmpty() && evaluate(pane, "document.getElementById('searches').options.length").toInt() == 2;
    }));
    EXPECT_EQ(evaluate(pane, "document.getElementById('searches').options[1].text").toString(), "local");

    evaluate(pane, "document.getElementById('words').value = 'two words';"
                   "document.getElementById('searches').selectedIndex = 1;"
                   "document.getElementById('search').requestSubmit();");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Found"); })) << server.requested.join(",").toStdString();
    EXPECT_FALSE(pageShowing("search.htm").id.isEmpty()) << "the pane kept its page";
    EXPECT_TRUE(pageShowing("/find").url.startsWith(server.url("/find")));
    ASSERT_TRUE(quit());
}

// Three local pages visited one after the other are under "Today" and the site 127.0.0.1 of
// the History pane: each page item, reached with the keys from "Today", is added to the
// favorites from its menu, and the favorite has the page's title and address.
TEST_F(ExplorerE2E, VisitedPagesAreUnderTodayAndTheirHostInTheHistoryPane)
{
    const char* const titles[] = {"One", "Two", "Three"};
    server.page("/one.html", titled("One", "<script>onload = () => setTimeout(() => location.href = '/two.html', 50)</script>"));
    server.page("/two.html", titled("Two", "<script>onload = () => setTimeout(() => location.href = '/three.html', 50)</script>"));
    server.page("/three.html", titled("Three"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/one.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Three"); }));
    const PageTarget page = pageShowing("/three.html");
    const int fullWidth = pageWidth(page);

    explorerCommand("h");
    ASSERT_TRUE(barShown(page, fullWidth));
    focusBarTree();
    type("Today");                    // the period, found by its name
    for (int i = 0; i < 4; ++i)
        key("Right");  // open it, down to its site, open that, down to its first page
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            key("Down");
        key("Menu");  // "HisURL" of the page item
        key("a");     // "&Add to Favorites..."
        QList<unsigned long> dialogs;
        ASSERT_TRUE(waitUntil([&] { return !(dialogs = windowsTitled("Add to Favorite")).isEmpty(); })) << "page item " << i;
        keyInto(dialogs.first(), "Return");
        ASSERT_TRUE(waitUntil([&] { return QDir(favorites()).entryList({"*.url"}, QDir::Files).size() == i + 1; }));
    }
    for (const char* title : titles) {
        const QByteArray file = readFile(favorites() + title + ".url");
        EXPECT_TRUE(file.contains(server.url("/" + QString(title).toLower() + ".html").toUtf8())) << title << ": " << file.toStdString();
    }
    ASSERT_TRUE(quit());
}

// With ExpBar = Favorites the favorites tree is in the bar from the start; a favorite renamed
// in the tree ("Rename" of its menu, the new name, Return) renames its file, which keeps its
// address.
TEST_F(ExplorerE2E, FavoritesAtStartShowTheTreeWhereRenamingAFavoriteRenamesItsFile)
{
    server.page("/start.html", titled("Start"));
    QDir().mkpath(favorites());
    writeFile(favorites() + "My page.url", "[InternetShortcut]\r\nURL=" + server.url("/favorite.html").toUtf8() + "\r\n");
    setIni("Settings", "ExpBar", "Favorites");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));
    const PageTarget page = pageShowing("/start.html");
    const int frameWidth = geometry(frameWindow()).width();
    ASSERT_TRUE(waitUntil([&] { return pageWidth(page) < frameWidth - 150; })) << "the bar beside the page";

    focusBarTree();
    type("My");  // the favorite, found by its name
    key("Menu");  // "RFavURL": Open in New Window, Copy Address, Rename, ...
    for (int i = 0; i < 3; ++i)
        key("Down");
    key("Return");  // "Rename": the in-place editor, its text selected
    type("Renamed");
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return QDir(favorites()).entryList({"*.url"}, QDir::Files) == QStringList{"Renamed.url"}; }))
        << QDir(favorites()).entryList(QDir::Files).join(",").toStdString();
    EXPECT_TRUE(readFile(favorites() + "Renamed.url").contains(server.url("/favorite.html").toUtf8()));
    ASSERT_TRUE(quit());
}
