/*
 * Checks the favorites rules end to end: how `listFolder` orders a folder against an order record,
 * how `itemText` and `menuEscaped` shape menu labels, how `safeShortcutName` makes file names from
 * titles, how `folderPages` collects addresses and how `readShortcut` reads shortcut files and
 * links. Each test builds real files and symbolic links in a temporary folder first, then compares
 * what the functions return with expected lists. `namesOf` turns a listing into comparable names.
 */
#include "favorites/FolderListing.h"
#include "favorites/FolderPages.h"
#include "favorites/Shortcut.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "favorites/UrlFile.h"

using namespace favorites;
using favorites_test::writeUrl;

namespace {

// Folders get a trailing "/", so the folder "a" and a file named "a" stay apart in the expected
// lists.
QStringList namesOf(const std::vector<FavoriteEntry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << (e.folder ? e.name + "/" : e.name);
    return out;
}

}  // namespace

// The order record places its items first; the rest follow sorted, folders before files.
TEST(FolderListing, OrderedItemsFirstThenFoldersThenFilesSorted)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // "notes.txt" is written too, yet no expected list holds it, so only ".url" and ".lnk" files
    // are listed.
    for (const char* f : {"c.url", "B.url", "a.url", "d.lnk", "notes.txt"})
        writeUrl(d + f, "http://x/");
    for (const char* sub : {"a", "Zed", "mid", "b"})
        QDir().mkpath(d + sub);
    // Dot-named entries are left out when hidden entries are off; with them on, only the folder
    // shows up, as the last checks show.
    QDir().mkpath(d + ".hidden");
    writeUrl(d + ".secret.url", "http://x/");

    // Each `OrderEntry` is position, name and attributes; 0x20 asks for a file, 0x10 for a folder
    // and 0 takes either.
    struct Case {
        const char* what;
        std::vector<OrderEntry> order;
        QStringList expected;
    };
    // Record names match regardless of letter case: "b.url" takes "B.url" and "MID" takes "mid".
    // With "b.url" at 0 and "a" at 1, the rest follows as folders Zed, b, mid, where capitals sort
    // first, then files a.url, c.url, d.lnk, where case is ignored.
    const std::vector<Case> cases = {
        {"no record: folders (letter case counts) then files (it does not)", {},
         {"Zed/", "a/", "b/", "mid/", "a.url", "B.url", "c.url", "d.lnk"}},
        {"b.url at 0 and the folder a at 1",
         {{0, "b.url", 0x20}, {1, "a", 0x10}},
         {"B.url", "a/", "Zed/", "b/", "mid/", "a.url", "c.url", "d.lnk"}},
        {"a name that no longer exists is passed over; attribute 0 finds either",
         {{0, "gone.url", 0x20}, {1, "MID", 0}, {2, "d.LNK", 0}},
         {"mid/", "d.lnk", "Zed/", "a/", "b/", "a.url", "B.url", "c.url"}},
        {"a file entry does not take a folder of that name, nor the other way round",
         {{0, "a", 0x20}, {1, "c.url", 0x10}},
         {"Zed/", "a/", "b/", "mid/", "a.url", "B.url", "c.url", "d.lnk"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(listFolder(d, c.order, false)), c.expected) << c.what;
    EXPECT_TRUE(namesOf(listFolder(d, {}, true)).contains(".hidden/"));
    EXPECT_FALSE(namesOf(listFolder(d, {}, true)).contains(".secret.url"));
    // A folder that does not exist gives an empty listing.
    EXPECT_TRUE(listFolder(d + "missing/", {}, false).empty());
}

TEST(FavoriteText, MenuSizeCutsLongNames)
{
    struct Case {
        QString name;
        bool shortcut;
        int menuSize;
        QString expected;
    };
    // A shortcut loses its extension before the cut. A label longer than `menuSize` keeps
    // `menuSize` − 3 characters plus "...": at 26 that is 23 + 3, and at 10 it is 7 + 3. A
    // 26-character name fits whole.
    const QString thirty = "abcdefghijklmnopqrstuvwxyz0123";
    const std::vector<Case> cases = {
        {thirty + ".url", true, 26, "abcdefghijklmnopqrstuvw..."},
        {thirty.left(26) + ".url", true, 26, thirty.left(26)},
        {thirty.left(27) + ".lnk", true, 26, "abcdefghijklmnopqrstuvw..."},
        {thirty, false, 26, "abcdefghijklmnopqrstuvw..."},
        {"Short & sweet.url", true, 26, "Short & sweet"},
        {thirty, false, 10, "abcdefg..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemText(c.name, c.shortcut, c.menuSize), c.expected) << c.name.toStdString();
    // Each "&" is doubled, so the menu shows it and does not take it as a mnemonic mark.
    EXPECT_EQ(menuEscaped("A & B && C"), "A && B &&&& C");
}

TEST(FavoriteText, SafeShortcutNames)
{
    // ":" becomes "_", slashes of either kind become "-", leading dots and control characters are
    // dropped, and a name left empty or made only of spaces and dots becomes "Favorite".
    const std::vector<std::pair<QString, QString>> cases = {
        {"Start: a/b\\c", "Start_ a-b-c"},
        {"../../etc/passwd", "-..-etc-passwd"},
        {"..hidden", "hidden"},
        {QString("nul") + QChar(0) + "byte\n", "nulbyte"},
        {"", "Favorite"},
        {" . ", "Favorite"},
        {"Ünïcode — Seite", "Ünïcode — Seite"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(safeShortcutName(name), expected) << name.toStdString();

    // Long titles in scripts of several bytes a character: within 200 bytes (the file system
    // takes 255 with ".url" and a number), cut between two characters.
    for (const QString& title : {QString(130, QChar(0x0416)), QString(85, QChar(0x6F22)),
                                 QString::fromUtf8("\xF0\x9F\x8C\x8D").repeated(70)}) {
        // For example, 130 two-byte characters (260 bytes) keep 100 (200 bytes), and 85 three-byte
        // characters (255 bytes) keep 66 (198 bytes).
        const QString name = safeShortcutName(title);
        EXPECT_LE(name.toUtf8().size(), 200);
        EXPECT_GE(name.toUtf8().size(), 196);
        EXPECT_TRUE(title.startsWith(name));
        // A cut inside a surrogate pair would not come back the same from UTF-8.
        EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "no half character";
    }
}

TEST(FolderPages, MaxWinsMostOnlyAndLinks)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // site00 to site11 point at /0 to /11; every fourth (0, 4, 8) carries the most-favorite mark.
    for (int i = 0; i < 12; ++i)
        writeUrl(d + QString("site%1.url").arg(i, 2, 10, QChar('0')), QString("http://127.0.0.1/%1").arg(i), i % 4 == 0);
    writeUrl(d + "sub/inner.url", "http://127.0.0.1/inner");
    QFile::link(d + "site00.url", d + "zlink.lnk");
    QFile::link(d + "nothing-there", d + "zbroken.lnk");

    EXPECT_EQ(folderPages(d, false, 5),
              (QStringList{"http://127.0.0.1/0", "http://127.0.0.1/1", "http://127.0.0.1/2", "http://127.0.0.1/3",
                           "http://127.0.0.1/4"}));
    // A limit of 0 sets no limit.
    const QStringList all = folderPages(d, false, 0);
    EXPECT_EQ(all.size(), 13);  // twelve shortcuts and the link; not the subfolder, not the broken link
    // The link sorts last and gives its target's absolute path, not the target's URL.
    EXPECT_EQ(all.last(), QFileInfo(d + "site00.url").absoluteFilePath());
    EXPECT_EQ(folderPages(d, false, 100).size(), 13);
    // With the second argument true, only marked shortcuts count.
    EXPECT_EQ(folderPages(d, true, 0), (QStringList{"http://127.0.0.1/0", "http://127.0.0.1/4", "http://127.0.0.1/8"}));
    EXPECT_TRUE(folderPages(QString(), false, 0).isEmpty());
    // The subfolder's only shortcut is unmarked, so nothing is left.
    EXPECT_TRUE(folderPages(d + "sub/", true, 0).isEmpty());
}

TEST(Shortcuts, LinksToProgramsAreProgramsOthersArePages)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    QFile program(d + "tool");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // Only the owner's execute bit makes the link's target count as a program.
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeUrl(d + "page.html", "");
    QFile::link(d + "tool", d + "tool.lnk");
    QFile::link(d + "page.html", d + "page.lnk");
    EXPECT_TRUE(readShortcut(d + "tool.lnk").program);
    EXPECT_FALSE(readShortcut(d + "page.lnk").program);
    EXPECT_EQ(readShortcut(d + "page.lnk").url, d + "page.html");
    // A link name with nothing behind it reads as an empty address.
    EXPECT_TRUE(readShortcut(d + "page.html.lnk").url.isEmpty());
}

// Shortcut files in each encoding other programs write them in: the address and the mark.
TEST(Shortcuts, EveryEncodingOfAShortcutFileGivesItsAddress)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("[InternetShortcut]\r\nURL=http://example.org/\u00e9t\u00e9\r\n[Paravel]\r\nMostFav=1\r\n");
    // `WriteBom` puts the byte-order mark before the UTF-16 text, as those writers do.
    auto utf16 = [&](QStringConverter::Encoding e) { return QByteArray(QStringEncoder(e, QStringConverter::Flag::WriteBom)(text)); };
    const std::pair<const char*, QByteArray> cases[] = {
        {"plain UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16LE", utf16(QStringConverter::Utf16LE)},
        {"UTF-16BE", utf16(QStringConverter::Utf16BE)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name) + ".url");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_EQ(readShortcut(path).url, QStringLiteral("http://example.org/\u00e9t\u00e9"));
        EXPECT_TRUE(readShortcut(path).most);
    }
}
