/*
 * Tests SettingsStore on a temporary program folder and registry that each test gets fresh. The
 * areas covered are the first start, which keys the full save owns, the load rules for bands,
 * folders, the auto filter, download tools and browse modes, the close save, several running
 * copies sharing one file, single-key access, display switches kept in the registry, and change
 * notification. Most tests build stores through the fixture's started(), which calls initialise,
 * loadAll and loadSecond in that order. They then check disk by starting a second store on the
 * same folder, because values only survive that way if they reached the file.
 */
#include "StoreFixture.h"

#include "platform/PrivateProfile.h"
#include "settings/DefaultIni.h"
#include "settings/KeyTable.h"

using namespace settings;
using platform::PrivateProfile;
using Root = platform::Registry::Root;

TEST_F(StoreTest, AFirstStartWritesTheDefaultTextAndComesUpWithTheDefaultBands)
{
    // initialise reports Created only when it wrote the default text just now; a later store on
    // the same folder finds the file and reports Existing.
    SettingsStore store(programDir(), registry);
    EXPECT_EQ(store.initialise(), SettingsStore::InitResult::Created);
    EXPECT_EQ(readFile(iniPath()), QByteArray::fromStdString(defaultIniText()));
    store.loadAll();

    // Band ids expected in the order the default text lists them; index 5 is the only hidden band,
    // as the visibility check below requires.
    const std::vector<int> ids = {32869, 32870, 59392, 32959, 32781, 32953, 32866};
    ASSERT_EQ(store.values().bands.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(store.values().bands[i].id, ids[i]);
        EXPECT_FALSE(store.values().bands[i].rectValid) << "byte-block rectangles are refused";
        EXPECT_EQ(store.values().bands[i].visible, i != 5) << i;
    }
    EXPECT_EQ(SettingsStore(programDir(), registry).initialise(), SettingsStore::InitResult::Existing);
}

TEST_F(StoreTest, AFolderWhereTheFileCannotBeMadeGivesDefaults)
{
    // A plain file named "file" makes "file/" a folder that cannot exist, so no ini can be made;
    // loading then falls back to built-in defaults (maxWins 100, no bands) and saveAll fails.
    writeFile(dir.filePath("file"), "x");
    SettingsStore store(dir.filePath("file/"), registry);
    EXPECT_EQ(store.initialise(), SettingsStore::InitResult::NotCreated);
    store.loadAll();
    EXPECT_EQ(store.values().maxWins, 100);
    EXPECT_TRUE(store.values().bands.empty());
    EXPECT_FALSE(store.saveAll());
}

TEST_F(StoreTest, EveryKeyOfTheFullSaveRoundTrips)
{
    // Each SaveAll row of the key table gets a value unlike its default: bools flipped, ints
    // raised by 7 plus the row's count (the third such row gets default + 10), paths made distinct
    // folders under the program folder, and text given a non-ASCII letter to exercise encoding.
    auto store = started();
    Settings& v = store->values();
    const Settings defaults;
    int n = 0;
    for (const KeyDef& def : keyTable()) {
        if (def.writer != Writer::SaveAll)
            continue;
        ++n;
        // def.member holds a pointer to a Settings member; visit dispatches on its type, the if
        // constexpr branches keep bool and int code apart, and the last two branches choose at run
        // time on the row's kind for text members.
        std::visit(
            [&](auto m) {
                using T = std::decay_t<decltype(v.*m)>;
                if constexpr (std::is_same_v<T, bool>)
                    v.*m = !(defaults.*m);
                else if constexpr (std::is_same_v<T, int>)
                    v.*m = (defaults.*m) + 7 + n;
                else if (def.kind == Kind::Path)
                    v.*m = programDir() + QString("folder%1/").arg(n);
                else
                    v.*m = QString("text %1 é").arg(n);
            },
            def.member);
    }
    v.defaultTool = "NetAnts";  // must name a tool on the list to survive the load
    ASSERT_TRUE(store->saveAll());

    // A new store reads everything back from the file, so equality for every SaveAll row shows
    // that each one survives the write and the read.
    auto again = started();
    for (const KeyDef& def : keyTable()) {
        if (def.writer != Writer::SaveAll)
            continue;
        std::visit([&](auto m) { EXPECT_EQ(again->values().*m, v.*m) << def.key; }, def.member);
    }
}

TEST_F(StoreTest, KeysTheFullSaveDoesNotOwnAreLeftAlone)
{
    auto store = started();
    Settings& v = store->values();
    v.top = 300;
    v.running = true;
    v.fileTypes = "*.x;";
    v.skinPath = "/elsewhere/";
    v.filteBlank = true;
    v.inAutoFilter = true;
    ASSERT_TRUE(store->saveAll());
    PrivateProfile ini(iniPath());
    // Several of these members were changed in memory before the save, yet none of their keys may
    // appear in the file.
    for (const char* key : {"top", "Running", "FileTypes", "SkinPath", "FilteBlank", "Secure", "SpeedSeed", "ExpBar",
                            "NoJava", "oldshell", "LinkListtop", "lastvisit"})
        EXPECT_FALSE(ini.hasKey("Settings", key)) << key;
    // InAutoFilter is in the file, and it holds 0 although the member was set to true before the
    // save.
    EXPECT_EQ(ini.readString("Settings", "InAutoFilter", "?"), "0");
}

TEST_F(StoreTest, ABandIdOfZeroEndsTheBandList)
{
    // band3=0 ends the list, so band4 is never read and three bands load; [Bands] band1=0 hides
    // the second band and bandrc1 gives it a rectangle, while band0 has no rectangle row and stays
    // invalid.
    writeFile(iniPath(), "[Settings]\nband0=1\nband1=2\nband2=3\nband3=0\nband4=5\n"
                         "bandrc1=01000000020000000300000004000000" "0A\n[Bands]\nband1=0\n");
    auto store = started();
    const auto& bands = store->values().bands;
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_FALSE(bands[1].visible);
    EXPECT_TRUE(bands[1].rectValid);
    EXPECT_EQ(bands[1].rect, (Rect{1, 2, 3, 4}));
    EXPECT_FALSE(bands[0].rectValid);
}

TEST_F(StoreTest, FoldersAreNormalised)
{
    // Relative folders, with either separator, resolve against the program folder; the absolute
    // one keeps its path, each non-empty folder gains a trailing '/', and an empty StartFolder
    // stays empty.
    writeFile(iniPath(), "[Settings]\nGroupPath=.\\mygroups\nImagePath=./img\nSkinPath=/abs/skins\nStartFolder=\n");
    auto store = started();
    const Settings& v = store->values();
    EXPECT_EQ(v.groupPath, programDir() + "mygroups/");
    EXPECT_EQ(v.imagePath, programDir() + "img/");
    EXPECT_EQ(v.skinPath, "/abs/skins/");
    EXPECT_EQ(v.startFolder, "") << "no folder stays no folder";
    EXPECT_TRUE(v.defaultDir.endsWith('/'));

    // Folders inside the program folder are written relative to it, so a copied program
    // folder keeps its own groups.
    ASSERT_TRUE(store->saveAll());
    EXPECT_EQ(PrivateProfile(iniPath()).readString("Settings", "GroupPath", ""), "./mygroups/");
}

TEST_F(StoreTest, AnInterruptedAutoFilterDecisionTurnsTheAutoFilterOff)
{
    // A file still marked InAutoFilter=1 makes the load switch the auto filter off; the same file
    // with 0 leaves it on.
    writeFile(iniPath(), "[Settings]\nEnableAutoFilter=1\nInAutoFilter=1\n");
    auto store = started();
    EXPECT_FALSE(store->values().enableAutoFilter);
    writeFile(iniPath(), "[Settings]\nEnableAutoFilter=1\nInAutoFilter=0\n");
    EXPECT_TRUE(started()->values().enableAutoFilter);
}

TEST_F(StoreTest, LastVisitKeepsItsAddressesInOrder)
{
    auto store = started();
    // Pages with a query string and a non-ASCII path must come back unchanged and in order.
    const QStringList pages = {"http://a.example/", "http://b.example/x?y=1", "file:///tmp/ü.html"};
    ASSERT_TRUE(store->writeLastVisit(pages));
    EXPECT_EQ(started()->readLastVisit(), pages);

    ASSERT_TRUE(store->writeLastVisit({"ab"}));
    // LastVisit holds the scrambled text, not the plain address.
    EXPECT_EQ(PrivateProfile(iniPath()).readString("Settings", "LastVisit", ""), "BGCGKAAA");
    writeFile(iniPath(), "[Settings]\nlastvisit=BGCGAAAA\n");  // "ab" NUL NUL
    // The key written as LastVisit is found again as lowercase lastvisit, and the trailing padding
    // yields no extra entries.
    EXPECT_EQ(started()->readLastVisit(), QStringList{"ab"});
}

TEST_F(StoreTest, BrowseModeZeroDefaultsToTheNewWindowSettings)
{
    // Browse mode 0 takes its switches from the [Settings] new-window keys and from LinkInNewWin,
    // and it takes 2 from Sequence.
    writeFile(iniPath(), "[Settings]\nAddressInNewWindow=1\nActiveNew=1\nSequence=2\n[BModes]\nLinkInNewWin=1\n");
    const BrowseMode mode = started()->values().browseModes[0];
    EXPECT_EQ(mode, (BrowseMode{true, true, true, 2}));
}

TEST_F(StoreTest, DownloadToolsFollowTheBuiltInOnes)
{
    // The result has three tools with Getter at index 2, so the listed tools follow two entries
    // that exist without any [DownloadTool] rows; the rows with an empty PID and the one after it
    // are not loaded.
    writeFile(iniPath(), "[DownloadTool]\nDT1=Getter\nPID1=Get.It\nDT2=Gap\nPID2=\nDT3=Late\nPID3=Late.One\n"
                         "DefaultTool=Getter\n");
    auto store = started();
    ASSERT_EQ(store->values().downloadTools.size(), 3u);
    EXPECT_EQ(store->values().downloadTools[2], (DownloadTool{"Getter", "Get.It"}));
    EXPECT_EQ(store->values().defaultTool, "Getter");

    // A DefaultTool that names no tool on the list loads as empty.
    writeFile(iniPath(), "[DownloadTool]\nDefaultTool=Unknown\n");
    EXPECT_EQ(started()->values().defaultTool, "");
}

TEST_F(StoreTest, TheCloseSaveWritesWindowBandsAndPages)
{
    auto store = started();
    store->values().running = true;
    CloseState state;
    state.top = 40;
    state.left = 50;
    state.width = 900;
    state.height = 700;
    // proxyInForce comes back as enableProxy 1.
    state.proxyInForce = true;
    state.bands = {{59392, true, true, {0, 0, 500, 26}}, {32781, false, true, {0, 26, 500, 52}}};
    state.statusBarVisible = false;
    state.openPages = {"http://one.example/", "http://two.example/"};
    ASSERT_TRUE(store->saveAtClose(state));
    // The mark is cleared separately after the close save; the reload below expects running to be
    // false.
    ASSERT_TRUE(store->writeRunning(false));

    auto again = started();
    const Settings& v = again->values();
    EXPECT_EQ(std::tie(v.top, v.left, v.width, v.height), std::make_tuple(40, 50, 900, 700));
    EXPECT_EQ(v.enableProxy, 1);
    EXPECT_EQ(v.bands, state.bands);
    EXPECT_FALSE(v.statusBarVisible);
    EXPECT_FALSE(v.running);
    EXPECT_EQ(again->readLastVisit(), state.openPages);

    // Maximised: only Zoomed is written, the last normal rectangle stays.
    state.show = CloseState::Maximised;
    // top is changed so the reload can show that the maximised close did not write the rectangle:
    // top still reads 40.
    state.top = 0;
    ASSERT_TRUE(again->saveAtClose(state));
    EXPECT_EQ(started()->values().top, 40);
    EXPECT_TRUE(started()->values().zoomed);
}

// Two copies of the program on one Paravel.ini (OneInstance off): the pages to resume and the
// Running mark are the first copy's while it runs; the copy that closes last writes its own.
TEST_F(StoreTest, TwoCopiesOnOneFileLeaveThePagesToTheOneThatClosesLast)
{
    // This shadows the fixture's started(): each copy joins the file's users before initialise and
    // skips loadSecond, and the sharing rules checked below depend on that join.
    auto started = [&] {
        auto store = std::make_unique<SettingsStore>(programDir(), registry);
        store->joinUsers();
        store->initialise();
        store->loadAll();
        return store;
    };
    auto closeWith = [](SettingsStore& store, const QStringList& pages) {
        CloseState state;
        state.openPages = pages;
        return store.saveAtClose(state) && store.writeRunning(false);
    };
    // The reader only initialises, without joining and without loadAll, and it still sees the
    // Running mark and the stored pages, so it reports what is on disk.
    auto onDisk = [&] {
        SettingsStore reader(programDir(), registry);
        reader.initialise();
        return std::make_pair(reader.values().running, reader.readLastVisit());
    };
    const QStringList firstPages{"http://first.example/one", "http://first.example/two"};

    auto first = started();
    ASSERT_TRUE(first->writeRunning(true));
    ASSERT_TRUE(first->writeLastVisit(firstPages));
    auto second = started();
    ASSERT_TRUE(second->writeRunning(true));
    ASSERT_TRUE(second->writeLastVisit({"http://second.example/"})) << "silently left to the first copy";
    ASSERT_TRUE(closeWith(*second, {"http://second.example/"}));
    second.reset();
    EXPECT_EQ(onDisk(), std::make_pair(true, firstPages)) << "a crash of the first copy now still resumes its pages";

    // The first copy closes while a third runs: the third takes the pages over and, closing
    // last, writes its own and clears the mark.
    auto third = started();
    // The first copy closes while the third still runs, so its close changes neither the pages nor
    // the mark.
    ASSERT_TRUE(closeWith(*first, {"http://first.example/closing"}));
    first.reset();
    EXPECT_EQ(onDisk(), std::make_pair(true, firstPages));
    // Once the first copy has gone, the third copy's writeLastVisit reaches the file.
    ASSERT_TRUE(third->writeLastVisit({"http://third.example/"}));
    EXPECT_EQ(onDisk().second, QStringList{"http://third.example/"}) << "the third copy keeps the pages now";
    ASSERT_TRUE(closeWith(*third, {"http://third.example/last"}));
    EXPECT_EQ(onDisk(), std::make_pair(false, QStringList{"http://third.example/last"}));
}

TEST_F(StoreTest, SingleKeysAndToolBarButtonsGoStraightToTheFile)
{
    auto store = started();
    store->values().goHome = 5;
    // writeKey writes only this member's row, at once, with no full save.
    ASSERT_TRUE(store->writeKey(&settings::Settings::goHome));
    EXPECT_EQ(PrivateProfile(iniPath()).readInt("Settings", "goHome", 0), 5);
    // The file is changed behind the store; readKey takes just that row into values().
    PrivateProfile::edit(iniPath(), [](PrivateProfile& p) { p.writeInt("Settings", "MaxWins", 12); });
    ASSERT_TRUE(store->readKey(&settings::Settings::maxWins));
    EXPECT_EQ(store->values().maxWins, 12);
    // A misspelt key no longer compiles; a member with no row of its own is refused.
    EXPECT_THROW(store->writeKey(&settings::Settings::showImages), std::logic_error);

    // The default list has 22 entries ending in -1; index 22 lies past it and reads -5 until a
    // value is written for it.
    EXPECT_EQ(store->readToolBarButton(21), -1);
    const std::vector<int> defaults = {0, 1, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 12, 1, 19, 24, 23, 1, 32, 28, 34, -1};
    EXPECT_EQ(store->readToolBarButtons(), defaults);
    EXPECT_EQ(store->readToolBarButton(22), -5);
    ASSERT_TRUE(store->writeToolBarButton(22, 7));
    EXPECT_EQ(store->readToolBarButton(22), 7);
}

TEST_F(StoreTest, DisplaySwitchesFollowTheRegistry)
{
    auto store = started();
    EXPECT_TRUE(store->values().showImages) << "no key: all on";

    store->values().showImages = false;
    store->values().silent = true;
    store->values().noScript = true;
    store->values().skinPath = programDir() + "myskins/";
    // applyOptions writes the switches to the registry as "yes"/"no" strings and marks the store
    // for a save.
    EXPECT_TRUE(store->applyOptions());
    EXPECT_TRUE(store->saveRequested());
    EXPECT_EQ(registry.readString(Root::CurrentUser, kBrowserMainKey, "Display Inline Images"), QString("no"));
    EXPECT_EQ(registry.readString(Root::CurrentUser, kBrowserMainKey, "Play_Animations"), QString("yes"));
    EXPECT_EQ(registry.readString(Root::CurrentUser, kBrowserMainKey, "Disable Script Debugger"), QString("yes"));

    auto again = started();
    EXPECT_FALSE(again->values().showImages);
    EXPECT_TRUE(again->values().playVideos);
    EXPECT_TRUE(again->values().noScript);
    // skinPath is not a key the full save writes, and no saveAll ran here, so applyOptions itself
    // put it in the file.
    EXPECT_EQ(again->values().skinPath, programDir() + "myskins/");

    // A key that holds only the save folder leaves the switches on.
    registry.deleteKey(Root::CurrentUser, kBrowserMainKey);
    // This recreates the deleted key with only the save folder in it.
    ASSERT_TRUE(again->mirrorSaveDirectory());
    EXPECT_TRUE(started()->values().showImages);
}

TEST_F(StoreTest, TheVersionTokenLivesAsLongAsTheStore)
{
    {
        auto store = started();
        // The token exists in the registry only while a store is alive and is removed when it is
        // destroyed.
        EXPECT_EQ(registry.readString(Root::LocalMachine, kUserAgentTokenKey, kVersionText), QString("IEAK"));
    }
    EXPECT_FALSE(registry.readString(Root::LocalMachine, kUserAgentTokenKey, kVersionText));
}

// A change through the setter marks the store for the next save and reaches the watchers of
// that member only, and none whose object is gone; setting the same value again tells nobody.
TEST_F(StoreTest, ASetChangeIsMarkedAndToldToItsWatchersOnly)
{
    auto store = started();
    ASSERT_FALSE(store->saveRequested());
    int tabPos = 0, shortcuts = 0, gone = 0;
    QObject context;
    store->watch(&settings::Settings::tabPos, &context, [&] { ++tabPos; });
    store->watch(&settings::Settings::shortcuts, &context, [&] { ++shortcuts; });
    {
        // shortLived is destroyed before the set, so its watcher must not run even though it
        // watches tabPos.
        QObject shortLived;
        store->watch(&settings::Settings::tabPos, &shortLived, [&] { ++gone; });
    }
    // Flipping the current value makes sure the set is a real change.
    store->set(&settings::Settings::tabPos, !store->values().tabPos);
    EXPECT_TRUE(store->saveRequested());
    EXPECT_EQ(tabPos, 1);
    EXPECT_EQ(shortcuts, 0);
    EXPECT_EQ(gone, 0);

    // The whole array is copied, edited and set; the second identical set is no change, so the
    // watcher count stays at 1.
    auto keys = store->values().shortcuts;
    keys[3] = "http://f5.example/";
    store->set(&settings::Settings::shortcuts, keys);
    store->set(&settings::Settings::shortcuts, keys);
    EXPECT_EQ(shortcuts, 1);
    ASSERT_TRUE(store->saveAll());
    // Index 3 of shortcuts is stored under the key F5 in [Shortcuts].
    EXPECT_EQ(PrivateProfile(iniPath()).readString("Shortcuts", "F5", ""), "http://f5.example/");
}
