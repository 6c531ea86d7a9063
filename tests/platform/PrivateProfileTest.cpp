/*
 * Tests PrivateProfile, which reads and writes one INI file through classic profile calls. These
 * cover strings cut to a buffer, integers, structs, byte blocks and whole sections. Writes collect
 * in memory and reach the disk only at commit(), which reports failure and then leaves the old
 * file as it was. edit() reads, changes and commits in one call, so that concurrent editors keep
 * each other's keys. Fixture files in several encodings and layouts must read the same after a
 * round trip, and a cached parse of a large file must be dropped whenever the file changes.
 */
#include "platform/PrivateProfile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace platform;

TEST(PrivateProfile, AMissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    PrivateProfile p(dir.filePath("none.ini"));
    // With no file, every read returns its default, and the struct and byte-block reads report
    // nothing found.
    EXPECT_FALSE(p.existed());
    EXPECT_EQ(p.readString("S", "k", "def"), "def");
    EXPECT_EQ(p.readInt("S", "k", -7), -7);
    EXPECT_FALSE(p.readStruct("S", "k", 4));
    EXPECT_FALSE(p.readByteBlock("S", "k"));
}

TEST(PrivateProfile, AnEmptySectionNameMeansSettings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeFile(path, "[Settings]\r\nk=1\r\n");
    PrivateProfile p(path);
    // An empty section name reads from and writes to [Settings], and the new key is added after
    // k=1 with CRLF.
    EXPECT_EQ(p.readInt("", "k", 0), 1);
    p.writeString("", "j", "2");
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(readFile(path), "[Settings]\r\nk=1\r\nj=2\r\n");
}

TEST(PrivateProfile, StringsAreCutToTheBuffer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeFile(path, "[S]\nk=" + QByteArray(3000, 'x') + "\nu=" + QByteArray(2098, 'y') + "\xc3\xa9\n");
    PrivateProfile p(path);
    // The default buffer holds 2100 bytes with one kept for the terminating null, so 2099
    // characters come back. A buffer of 10 gives 9 characters.
    EXPECT_EQ(p.readString("S", "k", "").size(), 2099u);
    EXPECT_EQ(p.readString("S", "k", "", 10), std::string(9, 'x'));
    // A two-byte character that does not fit whole is dropped rather than split.
    EXPECT_EQ(p.readString("S", "u", ""), std::string(2098, 'y'));
}

TEST(PrivateProfile, IntegersReadLikeTheClassicFunction)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeFile(path, "[S]\na=-1\nb=17px\nc=px\nd=\ne= 42 \nf=99999999999\n");
    PrivateProfile p(path);
    EXPECT_EQ(p.readInt("S", "a", 5), -1);
    // Leading digits are read and the rest ignored. "px" and an empty value have no digits and
    // give the default, " 42 " is read after its blanks, and 99999999999 is clamped to INT_MAX.
    EXPECT_EQ(p.readInt("S", "b", 5), 17);
    EXPECT_EQ(p.readInt("S", "c", 5), 5) << "no number: the default";
    EXPECT_EQ(p.readInt("S", "d", 5), 5);
    EXPECT_EQ(p.readInt("S", "e", 5), 42);
    EXPECT_EQ(p.readInt("S", "f", 5), INT_MAX);
}

TEST(PrivateProfile, ABatchOfWritesReachesTheDiskAtCommitOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    writeFile(path, "[S]\r\nold=1\r\n");
    PrivateProfile p(path);
    for (int i = 0; i < 100; ++i)
        p.writeInt("S", "k" + std::to_string(i), i);
    p.writeByteBlock("S", "block", {'a', 'b', 0});
    p.writeStruct("S", "rect", {1, 2});
    // A hundred and two writes later, the file on disk is still untouched.
    EXPECT_EQ(readFile(path), "[S]\r\nold=1\r\n");
    ASSERT_TRUE(p.commit());
    PrivateProfile again(path);
    EXPECT_EQ(again.readInt("S", "k99", 0), 99);
    // The byte block comes back through readString in its stored text form, not as the raw bytes.
    EXPECT_EQ(again.readString("S", "block", ""), "BGCGAA");
    EXPECT_EQ(again.readStruct("S", "rect", 2), (Bytes{1, 2}));
    // The directory holds only a.ini afterwards, so commit leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"}) << "no temporary file left";
}

TEST(PrivateProfile, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    const QByteArray old = "[S]\r\nk=old\r\n";
    writeFile(path, old);

    // A full disk: no file may grow past 16 bytes while the limit holds. Works for root too.
    signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored, so a write past the cap fails with an error instead of killing the
    // process.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    PrivateProfile p(path);
    p.writeString("S", "k", std::string(200, 'n'));
    const bool committed = p.commit();
    // The limit is restored right after the commit, so nothing after it, here or in later tests,
    // runs under the 16-byte cap.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(committed);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"});
}

TEST(PrivateProfile, AFolderThatCannotBeWrittenFailsTheCommit)
{
    QTemporaryDir dir;
    // A path below a plain file cannot be created, whoever runs the test.
    writeFile(dir.filePath("plain"), "x");
    PrivateProfile below(dir.filePath("plain/a.ini"));
    below.writeString("S", "k", "v");
    // The commit fails because a path below a plain file cannot be created.
    EXPECT_FALSE(below.commit());

    // Root ignores the mode bits set below, so the read-only folder case would not fail for it.
    if (geteuid() == 0)
        return;  // permission bits do not stop root; the case above covers it
    const QString sub = dir.filePath("ro");
    QDir().mkdir(sub);
    writeFile(sub + "/a.ini", "[S]\nk=old\n");
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    PrivateProfile p(sub + "/a.ini");
    p.writeString("S", "k", "new");
    EXPECT_FALSE(p.commit());
    // The write bit is restored before reading so that QTemporaryDir can delete the folder.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readFile(sub + "/a.ini"), "[S]\nk=old\n");
}

TEST(PrivateProfile, AFileThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    QDir().mkdir(path);  // a folder where the file should be
    // Reading a folder gives defaults, and the commit must fail rather than replace the folder
    // with a file.
    PrivateProfile p(path);
    EXPECT_EQ(p.readInt("S", "k", 3), 3);
    p.writeString("S", "k", "v");
    EXPECT_FALSE(p.commit());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(PrivateProfile, ConcurrentEditsDoNotUndoEachOther)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    // Each of the 200 edit() calls reads the file, adds one key and commits. Every key must be
    // there at the end, so no commit may write over a key that another thread added after this one
    // read the file.
    auto writer = [&](const char* prefix) {
        for (int i = 0; i < 100; ++i)
            PrivateProfile::edit(path, [&](PrivateProfile& p) { p.writeInt("S", prefix + std::to_string(i), i); });
    };
    std::thread a(writer, "a");
    std::thread b(writer, "b");
    a.join();
    b.join();
    PrivateProfile p(path);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(p.readInt("S", "a" + std::to_string(i), -1), i);
        EXPECT_EQ(p.readInt("S", "b" + std::to_string(i), -1), i);
    }
}

namespace {

// Files as users have them: each is read, changed and written back, and must still read the
// same, in the encoding it came in, with each section once.
struct FixtureCase {
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
    QByteArray mark;  // the bytes the file starts with, kept by every write
};

// gtest uses this to name the parameter in failure output, printing the file name instead of the
// raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os)
{
    *os << c.file;
}

class ProfileFixture : public testing::TestWithParam<FixtureCase> {};

// Header lines of that section, however written.
int sectionCount(const QString& path, const char* section)
{
    int n = 0;
    // The bytes are decoded first so that UTF-16 fixtures can be searched as text. A header counts
    // when its trimmed name between the brackets matches regardless of case.
    const QString text = QString::fromStdString(decodeProfileText(readFile(path)).utf8);
    for (const QString& line : text.split('\n')) {
        const QString t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']') && t.mid(1, t.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
            ++n;
    }
    return n;
}

TEST_P(ProfileFixture, ReadsAndRoundTrips)
{
    const FixtureCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    ASSERT_TRUE(QFile::copy(fixture("malformed/") + c.file, path));
    // The copy is made owner read-write so that commit can replace it whatever mode the fixture
    // file has.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        PrivateProfile p(path);
        EXPECT_EQ(p.readString(c.section, c.key, "<absent>"), c.expected);
        p.writeString("Settings", "Added", "yes");
        p.writeString(c.section, c.key, c.expected);
        // This key name holds a line break and a [Settings] header. It must neither add a second
        // header nor create OneInstance.
        p.writeString("Forms", "x\r\n[Settings]\r\nOneInstance", "1");
        ASSERT_TRUE(p.commit());
    }
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith(c.mark));
    // Decoding and then encoding again in the detected encoding must give back the exact bytes,
    // which fails if any line was written in another encoding.
    EXPECT_EQ(encodeProfileText(decodeProfileText(bytes).utf8, decodeProfileText(bytes).encoding), bytes)
        << "one encoding in the whole file";
    PrivateProfile again(path);
    EXPECT_EQ(again.readString(c.section, c.key, "<absent>"), c.expected);
    EXPECT_EQ(again.readString("Settings", "Added", ""), "yes");
    EXPECT_EQ(again.readString("Settings", "OneInstance", "<absent>"), "<absent>");
    EXPECT_EQ(sectionCount(path, "Settings"), 1);
}

// Each QByteArray mark built with a length of 4 passes that length because its bytes include a
// zero that would otherwise end the string. The padded_names mark shows that the header keeps its
// padding after the write.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileFixture,
    testing::Values(
        FixtureCase{"bom.ini", "Settings", "MaxWins", "42", "\xEF\xBB\xBF[Settings]"},
        FixtureCase{"bracket_names.ini", "http://[::1]:8080/", "user", "ABCD", "[http://[::1]:8080/]"},
        FixtureCase{"padded_names.ini", " Settings", "MaxWins ", "42", "[ Settings ]"},
        FixtureCase{"utf16le.ini", "Settings", "StartGroup", "Gruppe \u00e9t\u00e9 \u4e2d", QByteArray("\xFF\xFE[\0", 4)},
        FixtureCase{"utf16be.ini", "Settings", "MaxWins", "42", QByteArray("\xFE\xFF\0[", 4)},
        FixtureCase{"case_keys.ini", "Forms", "NAME", "upper", "[Settings]"}),
    [](const testing::TestParamInfo<FixtureCase>& i) {
        std::string name = i.param.file;
        // "utf16le.ini" gives the test name "utf16le".
        return name.substr(0, name.find('.'));
    });

}  // namespace

TEST(PrivateProfile, ASectionReadsWithEveryLineOfIt)
{
    PrivateProfile p(fixture("malformed/case_keys.ini"));
    // Three keys differing only in case all come back, in file order and with their own case.
    const std::vector<std::pair<std::string, std::string>> expected{{"Name", "upper"}, {"name", "lower"}, {"NAME", "caps"}};
    EXPECT_EQ(p.readSection("Forms"), expected);
}

// A large file is parsed once while it stays as it is; whoever changes it, this program or
// another one (in place, even at the same size), the next reader reads the change. A copy
// read before a change keeps what it read, and changing one copy leaves the others as they are.
TEST(PrivateProfile, ALargeFileIsReadAgainWheneverItChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ini");
    QByteArray text = "[Settings]\nvalue=aaaa\n[Filler]\n";
    // The loop builds over 200 KiB so that the file counts as large.
    for (int i = 0; text.size() < 200 * 1024; ++i)
        text += "key" + QByteArray::number(i) + "=some filler text to make the file large\n";
    writeFile(path, text);

    const PrivateProfile first(path);
    ASSERT_EQ(first.readString("Settings", "value", ""), "aaaa");
    ASSERT_TRUE(PrivateProfile::edit(path, [](PrivateProfile& p) { p.writeString("Settings", "value", "bbbb"); }));
    EXPECT_EQ(PrivateProfile(path).readString("Settings", "value", ""), "bbbb") << "this program's own change";
    // first was parsed before the edit and still returns the value it read then.
    EXPECT_EQ(first.readString("Settings", "value", ""), "aaaa") << "an earlier copy keeps what it read";

    // Another program rewrites it in place, at the same size.
    QByteArray changed = readFile(path);
    changed.replace("value=bbbb", "value=cccc");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file is opened without truncation and the replacement has the same length, so the size
    // stays the same and only the content shows the change.
    file.write(changed);
    file.close();
    PrivateProfile third(path);
    EXPECT_EQ(third.readString("Settings", "value", ""), "cccc");

    third.writeString("Settings", "value", "dddd");  // not committed
    // The uncommitted write stays in third and reaches neither the file nor other readers.
    EXPECT_EQ(PrivateProfile(path).readString("Settings", "value", ""), "cccc") << "a change in one copy stays in it";
}
