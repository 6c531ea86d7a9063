/*
 * Tests IniDocument, a parsed INI text that can be read by section and key, edited in place and
 * written back. The parameterised cases settle how lookup works. Names match regardless of case
 * and surrounding blanks, and the first matching section and key win. One pair of double quotes is
 * dropped only when both ends of the value carry one. Lines without '=' and lines before any
 * header are skipped. The other tests edit a parsed document and compare serialize() with exact
 * text. That text shows that untouched lines survive, every line ends in CRLF, and line breaks in
 * names or values cannot add sections or keys.
 */
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    // A null expected means value() must return no value.
    const char* expected;  // nullptr: absent
};

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValueTheProfileFunctionsWould)
{
    const ReadCase& c = GetParam();
    // The value is looked up in the document parsed from the whole text, so a key only counts
    // inside the first section whose header matches.
    const auto v = IniDocument::parse(c.text).value(c.section, c.key);
    if (c.expected == nullptr)
        EXPECT_FALSE(v.has_value()) << *v;
    else
        EXPECT_EQ(v.value_or("<absent>"), c.expected);
}

// The lambda below turns each case's name into the test name, so the names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    testing::Values(
        ReadCase{"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
        ReadCase{"sectionCase", "[Settings]\nk=v\n", "SETTINGS", "k", "v"},
        ReadCase{"keyCase", "[S]\nMaxWins=3\n", "S", "maxwins", "3"},
        ReadCase{"spacesAround", "[ S ]\n  k  =  v w  \n", "S", "k", "v w"},
        ReadCase{"onePairOfQuotes", "[S]\nk=\"\"quoted\"\"\n", "S", "k", "\"quoted\""},
        ReadCase{"quoteOnOneSide", "[S]\nk=\"open\n", "S", "k", "\"open"},
        ReadCase{"quotesInside", "[S]\nk=\"a\" b\n", "S", "k", "\"a\" b"},
        ReadCase{"emptyValue", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"equalsInValue", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"firstDuplicateKey", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        ReadCase{"firstRepeatedSection", "[S]\nk=1\n[T]\n[s]\nk=2\nj=3\n", "S", "k", "1"},
        ReadCase{"laterSectionNotMerged", "[S]\nk=1\n[s]\nj=3\n", "S", "j", nullptr},
        ReadCase{"comment", "[S]\n;k=1\n", "S", "k", nullptr},
        ReadCase{"lineWithoutEquals", "[S]\nk\n", "S", "k", nullptr},
        ReadCase{"keyBeforeAnySection", "k=1\n[S]\n", "S", "k", nullptr},
        ReadCase{"missingSection", "[S]\nk=1\n", "T", "k", nullptr},
        ReadCase{"crlfAndLf", "[S]\r\na=1\nb=2\r\n", "S", "b", "2"},
        ReadCase{"headerWithoutBracket", "[S\nk=1\n", "S", "k", "1"},
        ReadCase{"bracketInSectionName", "[http://[::1]:8080/]\nk=v\n", "http://[::1]:8080/", "k", "v"},
        ReadCase{"paddedNamesAsked", "[S]\nk=v\n", " S ", "\tk ", "v"},
        ReadCase{"noFinalNewline", "[S]\nk=last", "S", "k", "last"}),
    [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

}  // namespace

TEST(IniDocument, WritesKeepOtherLinesAndReplaceTheFirstOccurrence)
{
    // Trace: "s"/"K" finds [S] and its first k, giving k=9 and leaving K=2. The new key lands
    // after "junk line", the last non-blank line of [S], ahead of the blank line. [U] does not
    // exist yet, so it is appended at the end.
    auto doc = IniDocument::parse("; note\r\n[S]\r\nk=1\r\nK=2\r\njunk line\r\n\r\n[T]\r\nx=1\r\n");
    doc.setValue("s", "K", "9");
    doc.setValue("S", "new", "n");
    doc.setValue("U", "u", "3");
    EXPECT_EQ(doc.serialize(),
              "; note\r\n[S]\r\nk=9\r\nK=2\r\njunk line\r\nnew=n\r\n\r\n[T]\r\nx=1\r\n[U]\r\nu=3\r\n");
}

TEST(IniDocument, RemovesKeysAndEveryCopyOfASection)
{
    // Lookups ignore case. removeKey returns false once nothing matches, and removeSection("s")
    // drops both [S] and [s] together with their lines.
    auto doc = IniDocument::parse("[S]\na=1\nb=2\n[T]\nx=1\n[s]\nc=3\n");
    EXPECT_TRUE(doc.removeKey("S", "A"));
    EXPECT_FALSE(doc.removeKey("S", "a"));
    EXPECT_EQ(doc.value("S", "b"), "2");
    EXPECT_TRUE(doc.removeSection("s"));
    EXPECT_FALSE(doc.hasSection("S"));
    // The input used LF, yet the output ends every line with CRLF.
    EXPECT_EQ(doc.serialize(), "[T]\r\nx=1\r\n");
}

TEST(IniDocument, ALineBreakInAValueCannotAddKeysOrSections)
{
    auto doc = IniDocument::parse("");
    doc.setValue("Proxy", "pn1", "evil\r\n[Settings]\r\nOneInstance=1");
    const auto reread = IniDocument::parse(doc.serialize());
    EXPECT_FALSE(reread.hasSection("Settings"));
    // CR and LF each become a space, so every "\r\n" turns into two spaces and the whole value
    // stays on its own line.
    EXPECT_EQ(reread.value("Proxy", "pn1"), "evil  [Settings]  OneInstance=1");
}

TEST(IniDocument, EntriesListEveryKeyLineInOrder)
{
    // entries() keeps duplicates, original case and file order, and it skips "c" because that line
    // has no '='.
    const auto doc = IniDocument::parse("[S]\nb=2\na=1\nB=3\nc\nb=4\n");
    const std::vector<std::pair<std::string, std::string>> expected{{"b", "2"}, {"a", "1"}, {"B", "3"}, {"b", "4"}};
    EXPECT_EQ(doc.entries("s"), expected);
}

TEST(IniDocument, RemovingAKeyRemovesEveryOccurrence)
{
    // The first k is empty, and removing every occurrence keeps K=hidden and k=third from
    // surfacing once the first is gone.
    auto doc = IniDocument::parse("[S]\nk=\nK=hidden\nj=1\nk=third\n[T]\nk=other\n");
    EXPECT_TRUE(doc.removeKey("S", "k"));
    EXPECT_FALSE(doc.value("S", "k").has_value()) << *doc.value("S", "k");
    EXPECT_EQ(doc.value("T", "k"), "other");
    EXPECT_EQ(doc.serialize(), "[S]\r\nj=1\r\n[T]\r\nk=other\r\n");
}

TEST(IniDocument, PaddedNamesAreWrittenTrimmedAndFoundAgain)
{
    auto doc = IniDocument::parse("[Settings]\r\nk=1\r\n");
    // Padded names are trimmed before they are written, so " Forms\t" creates [Forms] and the next
    // call replaces the same key.
    doc.setValue(" Settings ", "  k ", "2");
    doc.setValue(" Forms\t", " field ", "x");
    doc.setValue("Forms", "field", "y");
    EXPECT_EQ(doc.serialize(), "[Settings]\r\nk=2\r\n[Forms]\r\nfield=y\r\n");
    EXPECT_EQ(doc.value(" forms ", " FIELD"), "y");
    EXPECT_TRUE(doc.removeKey(" Forms ", "field "));
}

// Names from pages and users: whatever they hold, they write one key of the section they
// were meant for, and are found again under the same name.
TEST(IniDocument, NamesCannotCreateSectionsOrKeysOfTheirOwn)
{
    // Each name holds a header, an '=', a comment mark or a line break. Yet each must come back as
    // one key of [Forms], found under the raw name it was written with.
    const char* const names[] = {"x\r\n[Settings]\r\nOneInstance", "[Settings]", "OneInstance=1\nq",
                                 ";hidden", "a\nb", "[[x]", "\n[Other]"};
    auto doc = IniDocument::parse("[Forms]\r\n");
    for (const char* name : names)
        doc.setValue("Forms", name, name);
    doc.setValue("Group\r\n[Settings]", "k\r\nOneInstance", "1");
    const auto reread = IniDocument::parse(doc.serialize());
    EXPECT_FALSE(reread.hasSection("Settings")) << doc.serialize();
    // Seven names give exactly seven entries, so no name split into a second key and none was
    // dropped.
    EXPECT_EQ(reread.entries("Forms").size(), std::size(names));
    for (const char* name : names)
        EXPECT_TRUE(reread.value("Forms", name).has_value()) << name;
    // The section name's CR and LF become spaces in the same way values do.
    EXPECT_EQ(reread.entries("Group  [Settings]").size(), 1u);
    EXPECT_FALSE(reread.value("Forms", "OneInstance").has_value());
}
