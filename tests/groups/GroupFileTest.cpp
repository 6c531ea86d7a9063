// Group files and the group folder: what a group reads as, what adding and saving write, and
// how the folder's files become the Groups menu.

#include "groups/AddToGroupMenu.h"
#include "groups/GroupFile.h"
#include "groups/GroupFolder.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using groups::GroupMember;

namespace {

// Builds the expected member list from UTF-8 name/address pairs, keeping their order, so each case
// below can state its expectation as literal pairs.
QList<GroupMember> members(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QList<GroupMember> out;
    for (const auto& [name, url] : list)
        out.append({QString::fromUtf8(name), QString::fromUtf8(url)});
    return out;
}

}  // namespace

// Each case reads its own file: a fixture when one is named, otherwise text written to a fresh
// temp file, or no file at all. Members come back in file order, not sorted. A missing, empty or
// binary file reads as no members, and the section header matches in any letter case.
TEST(GroupFile, ReadsMembersInFileOrder)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        std::optional<QByteArray> text;  // nothing: no file at all
        QString fixtureName;
        QList<GroupMember> expected;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, {}, {}},
        {"empty file", QByteArray(), {}, {}},
        {"three members", QByteArray("[RevedeGroup]\nc=u3\na=u1\nb=u2\n"), {}, members({{"c", "u3"}, {"a", "u1"}, {"b", "u2"}})},
        {"section name in another case", QByteArray("[revedegroup]\nn=u\n"), {}, members({{"n", "u"}})},
        {"names with spaces", QByteArray("[RevedeGroup]\nmy news page=http://n/\n"), {}, members({{"my news page", "http://n/"}})},
        {"hand-written file: other sections, a line without '=', a line without a name, quotes, CRLF",
         std::nullopt, QStringLiteral("malformed/group-mixed.cgp"),
         members({{"news", "http://news.example/?a=1&b=2"}, {"\"quoted\"", "http://quoted.example/"}, {"mail", "http://mail.example/"}})},
        {"binary garbage", std::nullopt, QStringLiteral("malformed/group-binary.cgp"), {}},
    };
    // Numbers the temp files g0.cgp, g1.cgp and so on, so no case reads a file that an earlier
    // case wrote.
    int n = 0;
    for (const Case& c : cases) {
        QString path = dir.filePath(QStringLiteral("g%1.cgp").arg(n++));
        // A fixture takes precedence over text. When a case has neither, the path is never
        // written, which is how the "missing file" case gets a file that does not exist.
        if (!c.fixtureName.isEmpty())
            path = fixture(c.fixtureName.toUtf8().constData());
        else if (c.text)
            writeFile(path, *c.text);
        EXPECT_EQ(groups::readGroup(path), c.expected) << c.what;
    }
    // groupAddresses gives the same members' addresses in the same order as readGroup, including
    // an address that itself contains '='.
    EXPECT_EQ(groups::groupAddresses(fixture("malformed/group-mixed.cgp")),
              QStringList({"http://news.example/?a=1&b=2", "http://quoted.example/", "http://mail.example/"}));
}

// "NEWS" matches the stored "News" regardless of case. The entry keeps its stored name and
// position, and only its address changes. A name not yet present ("d") is appended at the end.
TEST(GroupFile, AddingAMemberOfAnExistingNameInAnyCaseReplacesItInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("g.cgp");
    writeFile(path, "[RevedeGroup]\na=u1\nNews=u2\nc=u3\n");
    ASSERT_TRUE(groups::addMember(path, {"NEWS", "http://new/"}));
    ASSERT_TRUE(groups::addMember(path, {"d", "u4"}));
    EXPECT_EQ(groups::readGroup(path), members({{"a", "u1"}, {"News", "http://new/"}, {"c", "u3"}, {"d", "u4"}}));

    const QString fresh = dir.filePath("new.cgp");
    ASSERT_TRUE(groups::addMember(fresh, {"first page", "http://first/"}));
    EXPECT_EQ(groups::readGroup(fresh), members({{"first page", "http://first/"}})) << "a missing file is created";
}

// writeGroup drops every old entry of the group section, including "old" which is absent from the
// new list. It writes the given order (b before a) and leaves the [Other] section untouched.
TEST(GroupFile, WritingAWholeGroupEmptiesItsSectionFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("g.cgp");
    writeFile(path, "[Other]\nkeep=me\n[RevedeGroup]\nold=u0\nb=stale\n");
    ASSERT_TRUE(groups::writeGroup(path, members({{"b", "u2"}, {"a", "u1"}})));
    EXPECT_EQ(groups::readGroup(path), members({{"b", "u2"}, {"a", "u1"}}));
    EXPECT_TRUE(readFile(path).contains("keep=me")) << "other sections are left alone";
}

// memberNameFromInput trims surrounding white space and turns each '=' into '_' ("==" becomes
// "__"); all-blank input gives an empty name. unusedBlankName returns the lowest blankN not taken,
// comparing in any case: blank1 and BLANK3 are taken, so the result is blank2.
TEST(GroupFile, TypedNamesAndAddresses)
{
    struct Case {
        const char* typed;
        const char* name;
    };
    for (const Case& c : {Case{"a=b", "a_b"}, Case{"  spaced name  ", "spaced name"}, Case{"==", "__"}, Case{" \t", ""}})
        EXPECT_EQ(groups::memberNameFromInput(QString::fromUtf8(c.typed)), QString::fromUtf8(c.name)) << c.typed;
    EXPECT_EQ(groups::addressFromInput("  http://a/ b "), "http://a/ b ") << "only leading white space goes";
    EXPECT_EQ(groups::unusedBlankName(members({{"blank1", ""}, {"BLANK3", ""}})), "blank2");
    EXPECT_EQ(groups::unusedBlankName({}), "blank1");
}

// ".cgp" is appended unless the name already ends in it, in any case. Another extension is kept,
// so "work.txt" becomes "work.txt.cgp".
TEST(GroupFile, SavedNamesGetTheGroupExtension)
{
    struct Case {
        const char* chosen;
        const char* saved;
    };
    for (const Case& c : {Case{"/g/work.txt", "/g/work.txt.cgp"}, Case{"/g/work", "/g/work.cgp"}, Case{"/g/work.cgp", "/g/work.cgp"},
                          Case{"/g/Work.CGP", "/g/Work.CGP"}, Case{"/g/my work", "/g/my work.cgp"}})
        EXPECT_EQ(groups::groupSavePath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.saved)) << c.chosen;
}

// Only regular files named "<non-empty>.cgp" are listed, without the extension and in sorted
// order. "notes.txt", a bare "cgp", "b.cgp.bak" and the directory "sub.cgp" are all left out.
// names() on a folder that does not exist yet is empty.
TEST(GroupFolder, ListsTheGroupFilesByNameAndCreatesAMissingFolder)
{
    QTemporaryDir dir;
    const groups::GroupFolder folder(dir.filePath("groups"));  // no trailing '/': one is added
    EXPECT_EQ(folder.path(), dir.filePath("groups") + '/');
    EXPECT_TRUE(folder.names().isEmpty());
    ASSERT_TRUE(folder.ensureExists());
    EXPECT_TRUE(QFileInfo(dir.filePath("groups")).isDir());
    for (const char* file : {"zeta.cgp", "my work.cgp", "Alpha.cgp", "notes.txt", "cgp", "b.cgp.bak"})
        writeFile(folder.path() + file, "");
    QDir(folder.path()).mkdir("sub.cgp");
    EXPECT_EQ(folder.names(), QStringList({"Alpha", "my work", "zeta"}));
    // The menu number is the index plus one, and '&' is doubled so the menu shows it literally.
    EXPECT_EQ(groups::groupItemText(1, "my work"), "2. my work");
    EXPECT_EQ(groups::groupItemText(0, "R&D"), "1. R&&D") << "'&' is shown, not a mnemonic";
}

// Three hundred files g000 to g299 are created, and the zero padding makes text order match
// numeric order. The list is cut to the first 255 sorted names, so it ends at g254.
TEST(GroupFolder, AtMost255GroupsAreListed)
{
    QTemporaryDir dir;
    const groups::GroupFolder folder(folderOf(dir));
    for (int i = 0; i < 300; ++i)
        writeFile(folder.fileOf(QStringLiteral("g%1").arg(i, 3, 10, QLatin1Char('0'))), "");
    const QStringList names = folder.names();
    ASSERT_EQ(names.size(), 255);
    EXPECT_EQ(names.first(), "g000");
    EXPECT_EQ(names.last(), "g254");
}

// rename refuses a taken name, an empty name, a name containing a path separator, and "..". Each
// refusal returns false and leaves every file as it was. A free plain name moves the file along
// with its content.
TEST(GroupFolder, RenameMovesTheFileOnlyToAFreeSafeName)
{
    QTemporaryDir dir;
    const groups::GroupFolder folder(folderOf(dir));
    writeFile(folder.fileOf("a"), "[RevedeGroup]\nx=u\n");
    writeFile(folder.fileOf("b"), "[RevedeGroup]\ny=v\n");
    struct Case {
        const char* to;
        bool moved;
    };
    for (const Case& c : {Case{"b", false}, Case{"", false}, Case{"../outside", false}, Case{"sub/a", false}, Case{"..", false}})
        EXPECT_EQ(folder.rename("a", QString::fromUtf8(c.to)), c.moved) << c.to;
    EXPECT_EQ(groups::readGroup(folder.fileOf("b")), members({{"y", "v"}})) << "another group is never overwritten";
    // Checks that the refused "../outside" did not write a file one level above the group folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("../outside.cgp")));
    ASSERT_TRUE(folder.rename("a", "new name"));
    EXPECT_EQ(folder.names(), QStringList({"b", "new name"}));
    EXPECT_EQ(groups::readGroup(folder.fileOf("new name")), members({{"x", "u"}}));
}
