#include "favorites/BookmarkFile.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesTree.h"
#include "favorites/FolderListing.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace favorites;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(PARAVEL_FIXTURES "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The tree as indented lines: "title" for a folder ("/" after it), "title -> url" for a bookmark.
QStringList outline(const BookmarkNode& node, int depth = 0)
{
    QStringList out;
    for (const BookmarkNode& n : node.children) {
        const QString indent(depth * 2, ' ');
        if (n.folder) {
            out << indent + n.title + "/";
            out << outline(n, depth + 1);
        } else {
            out << indent + n.title + " -> " + n.url;
        }
    }
    return out;
}

struct Favorites {
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    FavoritePlaces places{dir.filePath("Favorites"), registry};
    Favorites() { places.ensureExists(); }
};

}  // namespace

TEST(BookmarkFile, ReadsWhatBrowsersExport)
{
    const BookmarkTree tree = readBookmarkFile(fixture("favorites/bookmarks-exported.html"));
    EXPECT_EQ(outline(tree.root), (QStringList{
                                      "Example & Co -> https://example.com/",
                                      "Bookmarks Toolbar/",
                                      "  Nachrichten – Übersicht -> http://127.0.0.1/news?a=1&b=2",
                                      "  日本語 <Ordner>/",
                                      "    Deep one -> https://example.org/deep",
                                      "    https://example.org/untitled -> https://example.org/untitled",
                                      "Empty folder/",
                                      "Files: a/b -> ftp://files.example.net/pub/",
                                  }));
    EXPECT_EQ(tree.skipped, 2);  // the bookmarklet and the link without an address
}

TEST(BookmarkFile, AMalformedFileGivesWhatItCanAndCountsTheRest)
{
    const BookmarkTree tree = readBookmarkFile(fixture("malformed/bookmarks-cut.html"));
    EXPECT_EQ(outline(tree.root), (QStringList{"One -> https://example.com/one", "Unclosed/",
                                               "  Two -> https://example.com/two"}));
    EXPECT_EQ(tree.skipped, 2);
    EXPECT_TRUE(readBookmarkFile(QByteArray()).root.children.empty());
}

// Imported into the favorites and exported again, the file reads back as the same tree; and
// what the export wrote imports into fresh favorites as the same folders and files.
TEST(BookmarkFile, ImportThenExportGivesTheSameTree)
{
    Favorites a;
    const BookmarkTree source = readBookmarkFile(fixture("favorites/bookmarks-exported.html"));
    EXPECT_EQ(writeFavoritesTree(source.root, a.places, a.places.root()), 5);

    // Folders and files on disk, order kept through the menu-order records.
    QStringList top;
    for (const FavoriteEntry& e : listFolder(a.places.root(), readMenuOrder(a.places.orderRecord(a.places.root())), false))
        top << e.name;
    EXPECT_EQ(top, (QStringList{"Links", "Example & Co.url", "Bookmarks Toolbar", "Empty folder", "Files_ a-b.url"}));

    BookmarkNode exported = readFavoritesTree(a.places, a.places.root());
    exported.children.erase(std::remove_if(exported.children.begin(), exported.children.end(),
                                           [](const BookmarkNode& n) { return n.title == "Links"; }),
                            exported.children.end());
    const QByteArray file = writeBookmarkFile(exported);
    const BookmarkTree back = readBookmarkFile(file);
    EXPECT_EQ(back.skipped, 0);
    EXPECT_EQ(outline(back.root), outline(exported));
    // File names had to change ':' and '/'; everything else is as the source had it.
    QStringList expected = outline(source.root);
    expected.replaceInStrings("Files: a/b", "Files_ a-b");
    expected.replaceInStrings("    https://example.org/untitled ->", "    https_--example.org-untitled ->");
    EXPECT_EQ(outline(back.root), expected);

    Favorites b;
    writeFavoritesTree(back.root, b.places, b.places.root());
    BookmarkNode again = readFavoritesTree(b.places, b.places.root());
    EXPECT_EQ(outline(again), outline(readFavoritesTree(a.places, a.places.root())));
}

TEST(BookmarkFile, ImportingTwiceAddsNothingAndATakenNameGetsANumber)
{
    Favorites f;
    BookmarkNode root;
    root.folder = true;
    root.children.push_back({"Site", "http://127.0.0.1/a", false, {}});
    EXPECT_EQ(writeFavoritesTree(root, f.places, f.places.root()), 1);
    EXPECT_EQ(writeFavoritesTree(root, f.places, f.places.root()), 0);
    root.children[0].url = "http://127.0.0.1/b";
    EXPECT_EQ(writeFavoritesTree(root, f.places, f.places.root()), 1);
    EXPECT_TRUE(QFile::exists(f.places.root() + "Site (2).url"));
}

// Titles long in bytes become names the file system takes; what cannot be written at all (a
// folder whose place a file holds) is counted, never dropped without a word.
TEST(BookmarkFile, LongTitlesAreImportedAndWhatCannotBeWrittenIsCounted)
{
    Favorites f;
    BookmarkNode root;
    root.folder = true;
    root.children.push_back({QString(130, QChar(0x0436)), "http://127.0.0.1/cyrillic", false, {}});
    root.children.push_back({QString(85, QChar(0x4E2D)), "http://127.0.0.1/cjk", false, {}});
    BookmarkNode blocked{"Blocked", {}, true, {}};
    blocked.children.push_back({"One", "http://127.0.0.1/1", false, {}});
    blocked.children.push_back({"Two", "http://127.0.0.1/2", false, {}});
    root.children.push_back(blocked);
    QFile file(f.places.root() + "Blocked");  // a file where the folder would go
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    int failed = 0;
    EXPECT_EQ(writeFavoritesTree(root, f.places, f.places.root(), &failed), 2);
    EXPECT_EQ(failed, 2);
}

TEST(BookmarkFile, ExportEscapesTextsAndAddresses)
{
    BookmarkNode root;
    root.folder = true;
    root.children.push_back({"<b>\"Bold\"</b> & co", "http://127.0.0.1/?q=\"><script>", false, {}});
    const QByteArray file = writeBookmarkFile(root);
    EXPECT_FALSE(file.contains("<script>"));
    EXPECT_FALSE(file.contains("<b>"));
    EXPECT_EQ(outline(readBookmarkFile(file).root), outline(root));
}
