/*
 * Checks how list-shaped settings are stored and read back: pop-ups, URL filters, aliases,
 * shortcuts, window buttons, external utilities, proxy categories and quick searches. Some of
 * these live in the main ini, others in side files in the program folder. Tests either write raw
 * ini text before starting a store, or change values, call saveAll and reload through started().
 * PrivateProfile opens the file directly to check which keys a save left behind or erased.
 */
#include "StoreFixture.h"

#include "platform/PrivateProfile.h"
#include "settings/ProxyList.h"
#include "settings/QuickSearchTable.h"

using namespace settings;
using platform::PrivateProfile;

TEST_F(StoreTest, ListsRoundTripThroughTheFullSave)
{
    auto store = started();
    Settings& v = store->values();
    v.popups = {"http://pop.example/*", "*ads*", "exact"};
    v.urlFilter = {"http://ads.example/banner.gif", "*tracker*"};
    v.aliases = {{"home", "http://home.example/"}, {"mail", "http://mail.example/"}};
    // Only entries 0 and 10 are set; the other shortcut slots keep their defaults and must compare
    // equal too.
    v.shortcuts[0] = "http://f2.example/";
    v.shortcuts[10] = "http://f12.example/";
    v.winButtons[3] = false;
    // Commands carry their own quotes, including quoted paths with spaces, which must come back
    // exactly as set.
    v.utilities = {{"Editor", "\"/usr/bin/editor\"", true, false, {}},
                   {"Opener", "\"/opt/my tools/open\" \"a b\"", false, true, {}}};
    // The new category goes first, so the categories already there follow it. Order, bypass text
    // and every record's fields must survive the round trip.
    v.proxies.insert(v.proxies.begin(),
                     ProxyCategory{"Work", "<local> *.corp", 0, 0,
                                   {{"Office", "10.0.0.1:3128", 5}, {"--", "--", 3}, {"Socks", "socks=h:1080", 1}}});
    ASSERT_TRUE(store->saveAll());

    auto again = started();
    const Settings& w = again->values();
    EXPECT_EQ(w.popups, v.popups);
    EXPECT_EQ(w.urlFilter, v.urlFilter);
    EXPECT_EQ(w.aliases, v.aliases);
    EXPECT_EQ(w.shortcuts, v.shortcuts);
    EXPECT_EQ(w.winButtons, v.winButtons);
    EXPECT_EQ(w.utilities, v.utilities);
    EXPECT_EQ(w.proxies, v.proxies);
}

TEST_F(StoreTest, ShorterListsDoNotReadBackTheOldTail)
{
    auto store = started();
    store->values().popups = {"p1", "p2", "p3", "p4", "p5"};
    store->values().urlFilter = {"u0", "u1", "u2", "u3"};
    store->values().aliases = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    store->values().utilities = {{"x", "\"x\"", false, false, {}}, {"y", "\"y\"", false, false, {}}};
    ASSERT_TRUE(store->saveAll());
    // Reading stops at the first empty entry, so p3 can only come back if the save skips the empty
    // entry and writes p3 as popup2.
    store->values().popups = {"p1", "", "p3"};  // an empty entry must not cut off the rest
    store->values().urlFilter = {"u0"};
    store->values().aliases = {{"a", "1"}, {"b", "2"}};
    store->values().utilities.pop_back();
    ASSERT_TRUE(store->saveAll());

    auto again = started();
    EXPECT_EQ(again->values().popups, (QStringList{"p1", "p3"}));
    EXPECT_EQ(again->values().urlFilter, QStringList{"u0"});
    EXPECT_EQ(again->values().aliases.size(), 2u);
    EXPECT_EQ(again->values().utilities.size(), 1u);

    // The alias table ends with its empty mark; older pairs stay behind it, unread.
    PrivateProfile ini(iniPath());
    // A0/U0 and A1/U1 hold the two pairs and A2 is the empty end mark. A3 = "d" is left from the
    // four-pair save but is never read.
    EXPECT_TRUE(ini.hasKey("Alias", "A2"));
    EXPECT_EQ(ini.readString("Alias", "A2", "?"), "");
    EXPECT_EQ(ini.readString("Alias", "A3", ""), "d");
    // The pop-up keys are written without the empty entry, and the keys from the five-entry save
    // past the new end are removed.
    EXPECT_FALSE(ini.hasKey("Popups", "popup3"));
}

TEST_F(StoreTest, ASaveBeforeTheSecondLoadKeepsTheListsOnDisk)
{
    writeFile(iniPath(), "[Popups]\npopup1=keep\n[Alias]\nA0=a\nU0=http://a/\n");
    writeFile(dir.filePath("LTUrlFilter.ini"), "[Filter]\nurl0=keep\n");
    // The store is built and loaded by hand here instead of through started(). A saveAll straight
    // after this one loadAll must still write back the lists it found on disk.
    SettingsStore store(programDir(), registry);
    store.initialise();
    store.loadAll();
    ASSERT_TRUE(store.saveAll());
    auto again = started();
    EXPECT_EQ(again->values().popups, QStringList{"keep"});
    EXPECT_EQ(again->values().urlFilter, QStringList{"keep"});
    EXPECT_EQ(again->values().aliases.size(), 1u);
}

TEST_F(StoreTest, AliasAndFilterReadingRules)
{
    // Alias names are trimmed (" home " gives "home"). A1 has an empty URL, which ends the table,
    // so the A2 pair is never read. Pop-ups count from popup1 and stop at the empty popup2, so "b"
    // is lost.
    writeFile(iniPath(), "[Alias]\nA0= home \nU0=http://home/\nA1=x\nU1=\nA2=lost\nU2=http://lost/\n"
                         "[Popups]\npopup1=a\npopup2=\npopup3=b\n");
    // Filter entries are trimmed and count from url0. url2 is missing, so url3 is not read.
    writeFile(dir.filePath("LTUrlFilter.ini"), "[Filter]\nurl0=  http://A.example/x  \nurl1=*ads*\nurl3=late\n");
    auto store = started();
    EXPECT_EQ(store->values().aliases, (std::map<QString, QString>{{"home", "http://home/"}}));
    EXPECT_EQ(store->values().popups, QStringList{"a"});
    EXPECT_EQ(store->values().urlFilter, (QStringList{"http://A.example/x", "*ads*"}));
}

TEST_F(StoreTest, QuickSearchIsReadFromItsSideFileAndRewrittenWhole)
{
    writeFile(dir.filePath("LTQuickSearch.ini"),
              "[QuickSearch]\nN0= g \nS0=http://g/?q=%s\nN1=w\nS1=http://w/%s\nN2=\nS2=x\nN3=late\nS3=y\n");
    auto store = started();
    EXPECT_EQ(store->values().quickSearch, (std::map<QString, QString>{{"g", "http://g/?q=%s"}, {"w", "http://w/%s"}}));

    // The name is trimmed on save (" z " gives "z"). The side file is rewritten from scratch, so
    // N1 and N3 from the old file are gone.
    ASSERT_TRUE(store->saveQuickSearch({{" z ", "http://z/%s"}}));
    EXPECT_EQ(store->values().quickSearch, (std::map<QString, QString>{{"z", "http://z/%s"}}));
    PrivateProfile file(dir.filePath("LTQuickSearch.ini"));
    EXPECT_EQ(file.readString("QuickSearch", "N0", ""), "z");
    EXPECT_FALSE(file.hasKey("QuickSearch", "N1"));
    EXPECT_FALSE(file.hasKey("QuickSearch", "N3"));
}

// A new program folder searches out of the box: a few quick searches and a real search
// address for bare words; what the user changes (an emptied list included) is what stays.
TEST_F(StoreTest, SearchesWorkOutOfTheBoxAndTheUsersChoiceStays)
{
    {
        auto store = started();
        const Settings& v = store->values();
        EXPECT_TRUE(v.searchUrl.startsWith("https://") && v.searchUrl.contains("%s")) << v.searchUrl.toStdString();
        EXPECT_EQ(v.quickSearch, defaultQuickSearch());
        EXPECT_GE(v.quickSearch.size(), 3u);
        for (const auto& [name, url] : v.quickSearch)
            EXPECT_TRUE(url.startsWith("https://") && url.contains("%s")) << name.toStdString();

        // Saving an empty table is kept as a real choice: the next start must not put the defaults
        // back.
        ASSERT_TRUE(store->saveQuickSearch({}));
        store->values().searchUrl = "http://127.0.0.1:9/?q=%s";
        // writeKey stores just this member, under SearchUrl in the [Settings] section.
        ASSERT_TRUE(store->writeKey(&Settings::searchUrl));
    }
    auto again = started();
    EXPECT_TRUE(again->values().quickSearch.empty()) << "an emptied list is not filled again";
    EXPECT_EQ(again->values().searchUrl, "http://127.0.0.1:9/?q=%s");
    EXPECT_EQ(PrivateProfile(iniPath()).readString("Settings", "SearchUrl", ""), "http://127.0.0.1:9/?q=%s");
}

TEST_F(StoreTest, UtilityCommandsDoNotGrowQuotesFromRunToRun)
{
    // The empty name4 ends the list, so cmds4 is not read and three utilities load. A missing cls
    // takes the value of sta, while cls2 = 1 overrides sta2 = 0.
    writeFile(iniPath(), "[ExUtils]\nname1=Ed\ncmds1=\"/usr/bin/ed\" -x\nsta1=1\nname2=Plain\ncmds2=plain\nsta2=0\ncls2=1\n"
                         "name3=Both\ncmds3=\"/opt/my ed/ed\" \"a b\"\nname4=\ncmds4=gone\n");
    auto store = started();
    ASSERT_EQ(store->values().utilities.size(), 3u);
    EXPECT_EQ(store->values().utilities[2].command, "\"/opt/my ed/ed\" \"a b\"") << "its own quotes at both ends";
    const ExternalUtility first = store->values().utilities[0];
    EXPECT_EQ(first.command, "\"/usr/bin/ed\" -x") << "the command as it was written";
    EXPECT_TRUE(first.startWithProgram);
    EXPECT_TRUE(first.closeWithProgram) << "cls defaults to sta";
    EXPECT_FALSE(store->values().utilities[1].startWithProgram);
    EXPECT_TRUE(store->values().utilities[1].closeWithProgram);

    // Three load-and-save rounds in a row must leave each command exactly as first read, with no
    // quotes added.
    for (int run = 0; run < 3; ++run) {
        auto s = started();
        EXPECT_EQ(s->values().utilities[0].command, first.command) << run;
        EXPECT_EQ(s->values().utilities[2].command, "\"/opt/my ed/ed\" \"a b\"") << run;
        ASSERT_TRUE(s->saveAll());
    }
}

TEST_F(StoreTest, ProxyCategoriesLoadUntilANameIsMissing)
{
    // [Proxy1] has no CategoryName, so loading stops there and [Proxy2] is never read. Inside A, a
    // record with no pn takes its address as its name and one with no ps gets speed 3. p3 is
    // missing, so p4 is skipped.
    writeFile(iniPath(), "[Proxy]\nCategoryName=A\np1=1.2.3.4:80\nps1=4\np2=5.6.7.8:8080\npn2=Five\np4=skipped\n"
                         "[Proxy1]\np1=x:1\n[Proxy2]\nCategoryName=Never\n");
    auto store = started();
    const auto& list = store->values().proxies;
    ASSERT_EQ(list.size(), 3u) << "A, then the added web-proxy and translation categories";
    EXPECT_EQ(list[0].proxies, (std::vector<ProxyRecord>{{"1.2.3.4:80", "1.2.3.4:80", 4}, {"Five", "5.6.7.8:8080", 3}}));
    // A category with no bypass text reads as "<local>".
    EXPECT_EQ(list[0].byPass, "<local>");
    EXPECT_EQ(list[1].name, "Web Proxy");
    // The two categories after A are added on load, although the file names only one.
    EXPECT_EQ(list[1].type, 1);
    EXPECT_EQ(list[2].name, "Translation");
    ASSERT_EQ(list[2].proxies.size(), 1u);
    EXPECT_EQ(list[2].proxies[0].name, kTranslatorName);
    EXPECT_EQ(list[2].proxies[0].speed, 4);

    // Saving three categories erases the section after them and the old web-proxy keys.
    PrivateProfile::edit(iniPath(), [](PrivateProfile& p) {
        p.writeString("Proxy3", "CategoryName", "Stale");
        p.writeString("Settings", "WebProxy", "old");
        p.writeString("WebProxy", "x", "old");
    });
    ASSERT_TRUE(store->saveAll());
    PrivateProfile ini(iniPath());
    EXPECT_FALSE(ini.hasKey("Proxy3", "CategoryName"));
    EXPECT_FALSE(ini.hasKey("Settings", "WebProxy"));
    EXPECT_TRUE(ini.readSection("WebProxy").empty());
    EXPECT_EQ(started()->values().proxies, list);
}

// A list key written twice, the first copy empty: the list ends there, and a save that
// changed nothing must not let the second copy (an entry deleted long ago) come back.
TEST_F(StoreTest, HiddenDuplicatesBehindAListsEndStayDeleted)
{
    // CRLF line ends. Each list repeats a key after its empty end mark, and the filter repeats
    // url1 in upper case as URL1.
    writeFile(iniPath(), "[Popups]\r\npopup1=kept\r\npopup2=\r\npopup2=deleted pop-up\r\n"
                         "[ExUtils]\r\nname1=Tool\r\ncmds1=tool\r\nname2=\r\nname2=Deleted\r\ncmds2=gone\r\n");
    writeFile(dir.filePath("LTUrlFilter.ini"), "[Filter]\r\nurl0=kept\r\nurl1=\r\nURL1=deleted entry\r\n");
    // The second round loads what the first round's save wrote, so the hidden copies must not have
    // come back through it.
    for (int run = 0; run < 2; ++run) {
        auto store = started();
        EXPECT_EQ(store->values().popups, QStringList{"kept"}) << "run " << run;
        EXPECT_EQ(store->values().urlFilter, QStringList{"kept"}) << "run " << run;
        ASSERT_EQ(store->values().utilities.size(), 1u) << "run " << run;
        ASSERT_TRUE(store->saveAll());
    }
}
