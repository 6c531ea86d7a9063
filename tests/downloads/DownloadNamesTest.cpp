/*
 * Checks the static naming and tool rules of the downloads code against tables of cases.
 * DownloadNames::clean turns a server-given name into a bare file name and shortens long ones.
 * DownloadNames::available picks a free name by asking a predicate about each candidate, and
 * partial forms the name written while a download runs. DownloadNames::taken looks at the real
 * folder, and DownloadToolRules decides which addresses go to an external tool and splits its
 * command line. Most cases answer available's question from a QSet of names, and only the link
 * test creates files, inside a QTemporaryDir.
 */
#include "downloads/DownloadNames.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace downloads;

namespace {
// Creates an empty file at path: opening it for writing is enough to create it, and the QFile
// closes it when it leaves scope.
void writeFileForTest(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(DownloadNames, ServerNamesAreCleaned)
{
    // Each case pairs a raw name with what clean must return. Path parts of either separator are
    // dropped, as are leading dots and spaces, control characters and outer spaces. When nothing
    // usable is left, the name is "download".
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"report.zip", "report.zip"},
        {"../../evil.sh", "evil.sh"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\evil.bat", "evil.bat"},
        {".bashrc", "bashrc"},
        {"...hidden.txt", "hidden.txt"},
        {"a\nb\tc\x7f.txt", "abc.txt"},
        {"  spaced name.pdf  ", "spaced name.pdf"},
        {"", "download"},
        {"..", "download"},
        {"dir/", "download"},
        {"\x01\x02", "download"},
        {"ünïcode ファイル.txt", "ünïcode ファイル.txt"},
        {". .profile", "profile"},
        {". ..", "download"},
        {" . . .x", "x"},
    };
    // The raw name is streamed with any failure, so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(DownloadNames::clean(QString::fromUtf8(c.given)).toStdString(), c.kept) << c.given;
}

// Names long in bytes are cut to what a file system takes, with room for a number and
// ".part", between two characters and with their extension.
TEST(DownloadNames, LongNamesFitTheFileSystem)
{
    // Each name is far over 255 bytes in UTF-8, even where its character count is lower, so the
    // cut must count bytes and not QChars.
    const QString cases[] = {
        QString(300, QChar(0x0436)) + ".pdf",                   // Cyrillic, two bytes each
        QString(100, QChar(0x6587)) + ".zip",                   // CJK, three bytes each
        QString::fromUtf8("\xF0\x9F\x98\x80").repeated(80) + ".txt",  // emoji, surrogate pairs
        QString(400, 'a'),
    };
    for (const QString& name : cases) {
        const QString kept = DownloadNames::clean(name);
        SCOPED_TRACE(name.left(3).toStdString());
        // A limit of 240 leaves 15 bytes for a number such as " (1)" and for ".part"; the
        // partial-name check below holds the whole to 255.
        EXPECT_LE(kept.toUtf8().size(), 240);
        EXPECT_GT(kept.toUtf8().size(), 230) << "cut no further than needed";
        // Decoding the UTF-8 and comparing shows that no multi-byte character or surrogate pair
        // was split at the cut.
        EXPECT_EQ(QString::fromUtf8(kept.toUtf8()), kept) << "no half character";
        // The kept stem must be a prefix of the original, so the cut removes only from the end of
        // the stem. When kept has no dot past index 0, the whole kept name is compared.
        EXPECT_TRUE(name.startsWith(kept.left(kept.lastIndexOf('.') > 0 ? kept.lastIndexOf('.') : kept.size())));
        if (name.contains('.')) {
            EXPECT_EQ(kept.mid(kept.lastIndexOf('.')), name.mid(name.lastIndexOf('.')));
        }
        // This is the longest name the download writes. With nothing taken, available returns kept
        // unchanged, partial adds ".part", and the result must still fit 255 bytes.
        EXPECT_LE(DownloadNames::partial(DownloadNames::available(kept, [](const QString&) { return false; })).toUtf8().size(), 255);
    }
}

// A link already in the folder takes its name, also one to nothing: the download never writes
// through it.
TEST(DownloadNames, ALinkInTheFolderTakesItsName)
{
    QTemporaryDir dir;
    // The .part link points into a folder that does not exist, so it dangles. A check that
    // followed the link would find nothing there.
    ASSERT_TRUE(QFile::link(dir.filePath("gone/target"), dir.filePath("file.zip.part")));
    ASSERT_TRUE(QFile::link(dir.filePath("other.txt"), dir.filePath("link.zip")));
    // The file is written after the link is made, so link.zip resolves to a real file only from
    // here on.
    writeFileForTest(dir.filePath("other.txt"));
    EXPECT_TRUE(DownloadNames::taken(dir.filePath("file.zip.part"))) << "a dangling link";
    EXPECT_TRUE(DownloadNames::taken(dir.filePath("link.zip")));
    EXPECT_FALSE(DownloadNames::taken(dir.filePath("free.zip")));
    const auto taken = [&](const QString& n) { return DownloadNames::taken(dir.filePath(n)); };
    // file.zip is free itself, but its partial name file.zip.part is the dangling link, so
    // available moves on to the first numbered name.
    EXPECT_EQ(DownloadNames::available("file.zip", taken), "file (1).zip");
}

TEST(DownloadNames, AnExistingFileIsNeverTaken)
{
    // A name counts as taken when it or its .part name is on disk. The number goes before the last
    // extension only, so archive.tar.gz becomes archive.tar (1).gz, and a name with no extension
    // gets the number at its end.
    const struct {
        const char* name;
        QStringList onDisk;
        const char* chosen;
    } cases[] = {
        {"a.zip", {}, "a.zip"},
        {"a.zip", {"a.zip"}, "a (1).zip"},
        {"a.zip", {"a.zip", "a (1).zip"}, "a (2).zip"},
        {"a.zip", {"a.zip.part"}, "a (1).zip"},
        {"a.zip", {"a.zip", "a (1).zip.part"}, "a (2).zip"},
        {"README", {"README"}, "README (1)"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar (1).gz"},
    };
    for (const auto& c : cases) {
        const QSet<QString> disk(c.onDisk.begin(), c.onDisk.end());
        EXPECT_EQ(DownloadNames::available(c.name, [&](const QString& n) { return disk.contains(n); }).toStdString(),
                  c.chosen)
            << c.name << " beside " << c.onDisk.join(", ").toStdString();
    }
    EXPECT_EQ(DownloadNames::partial("a.zip"), "a.zip.part");
}

TEST(DownloadToolRules, WhichAddressesTheToolTakes)
{
    // The list holds extensions separated by semicolons. Per the cases, case does not matter, and
    // only the end of the path or a query after a script page such as get.jsp is matched:
    // dir.zip/page and get?file.zip are not taken.
    const QString list = ".ZIP;.EXE;.TAR;.A??";
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"http://h/file.zip", true},
        {"http://h/file.ZiP", true},
        {"http://h/file.arj", true},
        {"http://h/file.html", false},
        {"http://h/file.asp", false},
        {"http://h/file.png", false},
        {"http://h/dir.zip/page", false},
        {"http://h/get?file.zip", false},
        {"http://h/get.jsp?f=file.zip", true},
        {"http://h/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadToolRules::takes(c.address, list), c.taken) << c.address;
}

TEST(DownloadToolRules, TheAddressIsOneArgumentAndNoShellRunsIt)
{
    // The quoted program path keeps its space as one element. The address, with its semicolon and
    // tilde, arrives as one argument and is not split further.
    EXPECT_EQ(DownloadToolRules::commandLine("\"/opt/my tool/get\" --quiet", "http://h/a.zip?x=1;rm -rf ~"),
              QStringList({"/opt/my tool/get", "--quiet", "http://h/a.zip?x=1;rm -rf ~"}));
    // A tool line of only spaces yields an empty list, which means there is no command to run.
    EXPECT_TRUE(DownloadToolRules::commandLine("  ", "http://h/a.zip").isEmpty());
}
