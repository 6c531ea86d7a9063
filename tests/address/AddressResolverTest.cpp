/*
 * Tests the three ways an address is resolved: resolveEnter for text typed into the box,
 * resolvePick for a list item chosen, and resolveDrop for dragged text. Each returns whether the
 * text is refused, the target to open and whether to open a new window. Enter also returns the
 * text to write back into the box and the entry to list. Every test starts from defaults(), which
 * gives one alias, one quick search and a keyword search address. Enter is covered by a table of
 * named cases, and the other tests cover secure mode, blank text, picks, drops and query encoding.
 */
#include "address/AddressResolver.h"

#include <gtest/gtest.h>

using namespace address;

namespace {

// "home" is an alias, "g" is a quick-search name, and searchUrl is where bare words go, with %s
// taking the query.
settings::Settings defaults()
{
    settings::Settings s;
    s.aliases = {{"home", "http://home.example/"}};
    s.quickSearch = {{"g", "http://search.example/?q=%s"}};
    s.searchUrl = "http://words.example/find?w=%s";
    return s;
}

// keys lists Ctrl, Shift and Alt in that order, as the case names show. writeBack is the text put
// back into the box and is empty when the box keeps what was typed. listEntry is what the typed
// list gains.
struct EnterCase {
    const char* name;
    const char* typed;
    Modifiers keys;
    bool use3721;
    bool activeWindow;
    QString target, writeBack, listEntry;
    bool newWindow;
};

class EnterRoad : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterRoad, ResolvesAsTheRulesSay)
{
    const EnterCase& c = GetParam();
    settings::Settings s = defaults();
    // Only use3721 and the keys vary between cases. The rest of the settings are always
    // defaults().
    s.use3721 = c.use3721;
    const EnterResult r = resolveEnter(QString::fromUtf8(c.typed), s, c.keys, c.activeWindow);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.target, c.target);
    EXPECT_EQ(r.writeBack, c.writeBack);
    EXPECT_EQ(r.listEntry, c.listEntry);
    EXPECT_EQ(r.newWindow, c.newWindow);
}

// The keyword-service target for "n": searchUrl with %s replaced by "n".
const QString kw = "http://words.example/find?w=n";

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterRoad,
    testing::Values(
        EnterCase{"CtrlCompletesWithCom", "n", {true, false, false}, true, true, "http://www.n.com", "http://www.n.com",
                  "http://www.n.com", false},
        EnterCase{"ShiftCompletesWithNet", "n", {false, true, false}, true, true, "http://www.n.net", "http://www.n.net",
                  "http://www.n.net", false},
        EnterCase{"CtrlShiftCompletesWithComCn", "n", {true, true, false}, true, true, "http://www.n.com.cn",
                  "http://www.n.com.cn", "http://www.n.com.cn", false},
        EnterCase{"AltWithoutKeywordsOpensHttpInANewWindow", "n", {false, false, true}, false, true, "http://n",
                  "http://n", "http://n", true},
        EnterCase{"AltWithKeywordsSendsTheWordToTheServiceInANewWindow", "n", {false, false, true}, true, true, kw, "",
                  "n", true},
        EnterCase{"BareNameGoesToTheKeywordService", "n", {}, true, true, kw, "", "n", false},
        EnterCase{"BareNameWithoutKeywordsStaysAndIsListedWithHttp", "n", {}, false, true, "n", "", "http://n", false},
        EnterCase{"DottedNameIsNeverAKeyword", "example.org", {}, true, true, "example.org", "", "http://example.org",
                  false},
        EnterCase{"DotlessAbsolutePathIsAFileNeverAKeyword", "/data/report", {}, true, true, "/data/report", "",
                  "/data/report", false},
        EnterCase{"CtrlDoesNotCompleteAPath", "/data/report", {true, false, false}, true, true, "/data/report", "",
                  "/data/report", false},
        EnterCase{"QuickSearchEncodesTheSpaces", "g hello world", {}, true, true,
                  "http://search.example/?q=hello%20world", "", "http://search.example/?q=hello%20world", false},
        EnterCase{"QuickSearchNameIsTrimmed", "  g   two words ", {}, true, true, "http://search.example/?q=two%20words",
                  "", "http://search.example/?q=two%20words", false},
        EnterCase{"CtrlSkipsQuickSearchAndCompletesTheWholeText", "g hello world", {true, false, false}, true, true,
                  "http://www.g hello world.com", "http://www.g hello world.com", "http://www.g hello world.com", false},
        EnterCase{"UnknownQuickSearchNameFallsToTheKeyword", "x y", {}, true, true, "http://words.example/find?w=x%20y", "", "x y",
                  false},
        EnterCase{"AliasIsReplaced", "home", {}, true, true, "http://home.example/", "", "http://home.example/", false},
        EnterCase{"AliasUnderShiftIsNot", "home", {false, true, false}, true, true, "http://www.home.net",
                  "http://www.home.net", "http://www.home.net", false},
        EnterCase{"BackslashesTurnIntoSlashesInTheListOnly", "http://a.example\\b", {}, true, true, "http://a.example\\b",
                  "", "http://a.example/b", false},
        EnterCase{"NoActiveWindowMeansANewOne", "http://a.example/", {}, true, false, "http://a.example/", "",
                  "http://a.example/", true}),
    [](const testing::TestParamInfo<EnterCase>& i) { return std::string(i.param.name); });

}  // namespace

// With secure on, every local-file form is refused. This covers drive letters, file: in any case,
// absolute, home and relative paths, leading spaces, and view-source: at any depth. It also covers
// an alias or quick search that leads to a file. A plain "x.html" and the http alias still open.
// With secure off, the same texts go through.
TEST(EnterRoadSecure, LocalFilesAreRefusedOnlyWhenSecure)
{
    settings::Settings s = defaults();
    s.aliases["notes"] = "file:///home/me/notes.html";
    s.quickSearch["f"] = "file:///home/me/%s";
    s.secure = true;
    for (const char* refused : {"C:\\secret.txt", "c:/x", "file:///etc/passwd", "FILE:///etc/passwd", "File://x",
                                "/data/x.html", "~/x.html", "./x.html", "../x.html", "  /data/x.html",
                                "view-source:file:///etc/passwd", "VIEW-SOURCE:/etc/passwd",
                                "view-source:view-source:~/x", "notes", "f notes.html"})
        EXPECT_TRUE(resolveEnter(refused, s, {}, true).refused) << refused;
    for (const char* opens : {"http://a.example/", "x.html", "view-source:http://a.example/", "home"})
        EXPECT_FALSE(resolveEnter(opens, s, {}, true).refused) << opens;
    // Picks and drops refuse the same local forms as Enter.
    for (const char* refused : {"/data/x.html", "~/x.html", "view-source:file:///x"}) {
        EXPECT_TRUE(resolvePick(refused, s, {}, true).refused) << refused;
        EXPECT_TRUE(resolveDrop(refused, s).refused) << refused;
    }
    EXPECT_TRUE(resolveDrop("notes", s).refused) << "an alias to a local file";
    s.secure = false;
    EXPECT_FALSE(resolveEnter("file:///etc/passwd", s, {}, true).refused);
    EXPECT_FALSE(resolveEnter("/data/x.html", s, {}, true).refused);
    EXPECT_FALSE(resolveDrop("notes", s).refused);
}

// Every blank text, with each combination of keys and keyword setting, is refused and lists
// nothing.
TEST(EnterRoadBlank, ABlankBoxOpensNothingWhateverTheKeys)
{
    settings::Settings s = defaults();
    for (bool keywords : {true, false}) {
        s.use3721 = keywords;
        for (const char* typed : {"", "   ", "\t \n"}) {
            for (Modifiers keys : {Modifiers{}, Modifiers{true, false, false}, Modifiers{false, false, true}}) {
                const EnterResult r = resolveEnter(typed, s, keys, true);
                EXPECT_TRUE(r.refused) << "keywords " << keywords << " '" << typed << "' ctrl " << keys.ctrl;
                EXPECT_TRUE(r.listEntry.isEmpty());
            }
        }
    }
}

TEST(EnterRoadSettings, AddressInNewWindow)
{
    settings::Settings s = defaults();
    s.addressInNewWindow = true;
    EXPECT_TRUE(resolveEnter("http://a/", s, {}, true).newWindow);
}

// A pick uses only the keyword service. Ctrl keeps "n" as it is, and the alias "home" becomes a
// search for the word. Whole addresses, even 300 characters longer, pass unchanged, and secure and
// addressInNewWindow still apply.
TEST(PickRoad, OnlyTheKeywordServiceApplies)
{
    settings::Settings s = defaults();
    EXPECT_EQ(resolvePick("n", s, {}, true).target, "http://words.example/find?w=n");
    EXPECT_EQ(resolvePick("n", s, {true, false, false}, true).target, "n");
    EXPECT_EQ(resolvePick("home", s, {}, true).target, "http://words.example/find?w=home") << "no alias on this road";
    EXPECT_EQ(resolvePick("http://a.example/", s, {}, true).target, "http://a.example/");
    const QString longAddress = "http://a.example/?q=" + QString(300, 'a');
    EXPECT_EQ(resolvePick(longAddress, s, {}, true).target, longAddress) << "whole addresses";
    EXPECT_EQ(resolvePick("/data/report", s, {}, true).target, "/data/report");
    s.secure = true;
    EXPECT_TRUE(resolvePick("file:///x", s, {}, true).refused);
    s.addressInNewWindow = true;
    EXPECT_TRUE(resolvePick("http://a/", s, {}, true).newWindow);
}

// Script addresses are refused in every form: any case, surrounding whitespace, a tab or newline
// inside the scheme, a leading control character, or behind the alias "run". The optional third
// argument is the address shown by the tab the text is dropped on.
TEST(DropRoad, ScriptAddressesAreRefusedInAnyFormAndNothingIsTrimmed)
{
    settings::Settings s = defaults();
    s.aliases["run"] = " JavaScript:alert(1)";
    const QString site = "http://bank.example/";
    for (const char* script : {"javascript:alert(1)", "JavaScript:alert(1)", "JAVASCRIPT:alert(1)", " javascript:alert(1)",
                               "\tjavascript:alert(1)", "\n javascript:alert(1) ", "java\tscript:alert(1)",
                               "jav\nascript:alert(1)", "\x01javascript:alert(1)", "run"}) {
        EXPECT_TRUE(resolveDrop(script, s).refused) << script << " onto a new window";
        EXPECT_TRUE(resolveDrop(script, s, site).refused) << script << " onto a site's tab";
    }
    // A data: address is refused only when dropped onto a tab showing a site. Into a new window or
    // onto an about:blank tab it passes.
    for (const char* data : {"data:text/html,<script>alert(1)</script>", " DATA:text/html,x", "Data:,x"}) {
        EXPECT_TRUE(resolveDrop(data, s, site).refused) << data << " onto a site's tab";
        EXPECT_FALSE(resolveDrop(data, s).refused) << data << " into a new window";
        EXPECT_FALSE(resolveDrop(data, s, "about:blank").refused) << data << " onto a blank tab";
    }
    EXPECT_FALSE(resolveDrop("http://javascript.example/", s, site).refused);
    EXPECT_EQ(resolveDrop("home", s).target, "http://home.example/");
    EXPECT_EQ(resolveDrop("n", s).target, "http://words.example/find?w=n");
    EXPECT_EQ(resolveDrop("/data/report", s).target, "/data/report") << "a dropped path is a file";
    // A drop trims nothing, so the spaces stay in the target.
    EXPECT_EQ(resolveDrop(" http://a.example/ ", s).target, " http://a.example/ ");
}

// Queries reach the search engine as typed: every character that means something in an
// address is percent-encoded, on the keyword road and the quick-search road alike.
TEST(SearchQueries, ArriveAsTyped)
{
    struct Case {
        const char* typed;
        const char* query;  // as it stands in the address
    };
    // For example, each '+' of "c++" becomes %2B, giving "c%2B%2B". In "%41" the '%' becomes %25,
    // giving "%2541". The letter ü becomes its two UTF-8 bytes %C3%BC.
    const Case cases[] = {
        {"cats & dogs", "cats%20%26%20dogs"},
        {"c++", "c%2B%2B"},
        {"c#", "c%23"},
        {"100%", "100%25"},
        {"%41", "%2541"},           // an escape typed is text, not an escape
        {"%s", "%25s"},             // so is the placeholder
        {"a=b?c/d", "a%3Db%3Fc%2Fd"},
        {"grüße", "gr%C3%BC%C3%9Fe"},  // UTF-8
        {"x_y-z~", "x_y-z~"},       // what needs no escape keeps its form
    };
    settings::Settings s = defaults();
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString query = QString::fromLatin1(c.query);
        // Enter's keyword road, Enter's quick-search road after "g ", a pick and a drop all encode
        // the query in the same way.
        EXPECT_EQ(resolveEnter(typed, s, {}, true).target, "http://words.example/find?w=" + query) << c.typed;
        EXPECT_EQ(resolveEnter("g " + typed, s, {}, true).target, "http://search.example/?q=" + query) << c.typed;
        EXPECT_EQ(resolvePick(typed, s, {}, true).target, "http://words.example/find?w=" + query) << c.typed;
        EXPECT_EQ(resolveDrop(typed, s).target, "http://words.example/find?w=" + query) << c.typed;
    }
    // Every "%s" of the address takes the query; an address without one gets it at its end.
    EXPECT_EQ(searchAddress("http://a.example/%s/?q=%s", "a b"), "http://a.example/a%20b/?q=a%20b");
    EXPECT_EQ(searchAddress("http://a.example/?q=", "a&b"), "http://a.example/?q=a%26b");
}

TEST(AddressList, TwinsAndCaseAreOneEntry)
{
    const QStringList items = {"http://A.example/", "http://b.example"};
    EXPECT_TRUE(listHasEntry(items, "http://a.example/"));
    EXPECT_TRUE(listHasEntry(items, "http://a.example"));
    EXPECT_TRUE(listHasEntry(items, "HTTP://B.EXAMPLE/"));
    EXPECT_FALSE(listHasEntry(items, "http://c.example/"));
}
