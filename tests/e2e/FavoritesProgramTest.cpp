// Favorites as a user meets them: the built program with a favorites folder on disk (under
// its $XDG_DATA_HOME), driven by real keys.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

using namespace e2e;

namespace {

class FavoritesE2E : public ProgramHarness {
protected:
    TestServer server;

    QString favorites() const { return dir.filePath("data/paravel/Favorites") + "/"; }
    void writeShortcut(const QString& name, const QString& url)
    {
        QDir().mkpath(favorites());
        writeFile(favorites() + name, "[InternetShortcut]\r\nURL=" + url.toUtf8() + "\r\n");
    }
    // Keys into a window of the program other than the frame (a dialog over it).
    void keyInto(unsigned long window, const QString& keys)
    {
        xdotool({"windowfocus", "--sync", QString::number(window)});
        xdotool({"key", "--clearmodifiers", keys});
    }
    QStringList urlFiles() const { return QDir(favorites()).entryList({"*.url"}, QDir::Files); }
};

}  // namespace

// The Favorites menu opened with its key; the last item, the one favorite, chosen with the
// keyboard; its page opens.
TEST_F(FavoritesE2E, ChoosingAFavoriteInTheMenuOpensItsPage)
{
    server.page("/start.html", titled("Start"));
    server.page("/favorite.html", titled("Favorite page"));
    writeShortcut("My page.url", server.url("/favorite.html"));
    setIni("Settings", "FavInNewWindow", "0");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));

    key("alt+a");  // F&avorites
    key("Up");     // from the first item round to the last: the favorite
    key("Return");
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Favorite page"); }))
        << server.requested.join(",").toStdString();
    EXPECT_TRUE(server.requested.contains("/favorite.html"));
    ASSERT_TRUE(quit());
}

// A shortcut another program wrote in UTF-16 (with its byte-order mark) opens its page.
TEST_F(FavoritesE2E, AShortcutInUtf16OpensItsPage)
{
    server.page("/start.html", titled("Start"));
    server.page("/favorite.html", titled("Favorite page"));
    QDir().mkpath(favorites());
    const QString text = "[InternetShortcut]\r\nURL=" + server.url("/favorite.html") + "\r\n";
    writeFile(favorites() + "Wide.url", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    setIni("Settings", "FavInNewWindow", "0");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/start.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Start"); }));

    key("alt+a");
    key("Up");
    key("Return");
    EXPECT_TRUE(waitUntil([&] { return pageLoaded("Favorite page"); })) << server.requested.join(",").toStdString();
    ASSERT_TRUE(quit());
}

// A page's addFavorite asks over the page, then shows the Add dialog; the file appears only
// after OK in that dialog.
TEST_F(FavoritesE2E, APageAddingAFavoriteWritesNothingBeforeOk)
{
    server.page("/target.html", titled("Target"));
    server.page("/offer.html", "<html><head><title>Offer</title></head><body><script>"
                               "window.external.addFavorite('" + server.url("/target.html").toUtf8() + "', 'Offered page');"
                               "fetch('/offered');</script></body></html>");
    ASSERT_NO_FATAL_FAILURE(start({server.url("/offer.html")}));
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/offered"); }));
    EXPECT_TRUE(urlFiles().isEmpty());

    // OK on the page's question (its OK button has the focus): the Add dialog comes.
    QList<unsigned long> dialogs;
    ASSERT_TRUE(waitUntil([&] {
        if (dialogs.isEmpty())
            key("Return");
        dialogs = windowsTitled("Add to Favorite");
        return !dialogs.isEmpty();
    }, 20000));
    EXPECT_TRUE(urlFiles().isEmpty()) << "nothing is written while the dialog is open";

    keyInto(dialogs.first(), "Return");  // OK
    ASSERT_TRUE(waitUntil([&] { return urlFiles() == QStringList{"Offered page.url"}; }))
        << urlFiles().join(",").toStdString();
    EXPECT_TRUE(readFile(favorites() + "Offered page.url").contains(server.url("/target.html").toUtf8()));
    ASSERT_TRUE(quit());
}
