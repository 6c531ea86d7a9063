// Tools > Clean System on the stores the program has: what each command clears, Clean All's
// question, and the cache left alone while a page is loading.
#include "DesktopFixture.h"

#include "address/AddressBar.h"
#include "address/TypedUrlHistory.h"
#include "command/CommandIds.h"
#include "desktop/Cleaning.h"
#include "desktop/DesktopTexts.h"
#include "tools/FormFiller.h"

#include <QComboBox>

// Each test starts with two typed addresses in the registry and an address bar on the frame. A
// form data file is written, and Clean History is hooked to add "history" to the profile's list of
// cleared stores.
class CleaningTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        address::TypedUrlHistory(registry).save({"http://one.example/", "http://two.example/"});
        new address::AddressBar(*frame, *pages, store, prompter, registry);
        // The hook puts history clearing into the same profile.cleared list that the other stores
        // report to, so one list shows everything that was cleared.
        room->cleaning().setHistoryClearing([this] { profile.cleared << "history"; });
        writeFile(store.paths().formData, "[http://form.example/]\nname=me\n");
    }
    // Reads the list back from the registry on each call, so it shows what is stored and not what
    // the address box holds.
    QStringList typed() { return address::TypedUrlHistory(registry).load(); }
};

TEST_F(CleaningTest, EachCommandClearsItsOwnStore)
{
    struct Case {
        int command;
        QStringList cleared;
        bool typedGone;
        bool formDataGone;
    } cases[] = {
        {cmd::CleanCookies, {"cookies"}, false, false},
        {cmd::CleanCache, {"cache"}, false, false},
        {cmd::CleanHistory, {"history", "visited"}, true, false},
    };
    for (const Case& c : cases) {
        profile.cleared.clear();
        // Saving one address each round makes typedGone depend only on the current command, not on
        // an earlier Clean History.
        address::TypedUrlHistory(registry).save({"http://one.example/"});
        frame->runCommand(c.command);
        EXPECT_EQ(profile.cleared, c.cleared) << c.command;
        EXPECT_EQ(typed().isEmpty(), c.typedGone) << c.command;
        // No single command removes the form data file; only Clean All does.
        EXPECT_TRUE(QFileInfo::exists(store.paths().formData)) << c.command;
    }
    EXPECT_TRUE(prompter.asked.isEmpty()) << "only Clean All asks";
}

TEST_F(CleaningTest, CleanHistoryEmptiesTheAddressBoxSoThatCloseWritesNothingBack)
{
    // Assumes the address bar's box is the frame's first QComboBox.
    QComboBox* box = frame->findChild<QComboBox*>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->count(), 2) << "the typed addresses in the box's list";
    frame->runCommand(cmd::CleanHistory);
    EXPECT_EQ(box->count(), 0);
    // The close saves the box's list back to the registry, so an address left in the box would
    // reappear here.
    frame->closeForSessionEnd();
    EXPECT_TRUE(typed().isEmpty()) << "the close save wrote the list back";
}

TEST_F(CleaningTest, CleanAllAsksFirstAndNoChangesNothing)
{
    // Answers are consumed in order: No for the first Clean All, Yes for the second.
    prompter.answers = {false, true};
    frame->runCommand(cmd::CleanAll);
    EXPECT_EQ(prompter.asked, QStringList{desktop::desktopText(desktop::kCleanAllQuestion)});
    EXPECT_TRUE(profile.cleared.isEmpty());
    EXPECT_EQ(typed().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(store.paths().formData));

    frame->runCommand(cmd::CleanAll);
    EXPECT_EQ(profile.cleared, (QStringList{"cookies", "cache", "history", "visited"}));
    EXPECT_TRUE(typed().isEmpty());
    // The form data file is removed later, not within runCommand, so the test polls for it.
    EXPECT_TRUE(waitFor([&] { return !QFileInfo::exists(store.paths().formData); }));
}

TEST_F(CleaningTest, TheCacheWaitsUntilNoPageIsLoading)
{
    page::ScriptedBrowser* b = open("http://host.example/");
    // A load under way: navigated, part of it in.
    ASSERT_TRUE(b->playBeforeNavigate("http://host.example/slow"));
    // Busy, navigated and 70 of 100 in is what makes anyLoading report a load under way.
    b->isBusy = true;
    emit b->navigateComplete("http://host.example/slow");
    emit b->progressChange(70, 100);
    ASSERT_TRUE(pages->anyLoading());
    frame->runCommand(cmd::CleanCache);
    // Several passes of the event loop give a queued clear the chance to run, so an empty list
    // means it really waited.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(profile.cleared.isEmpty()) << "cleared while a page loads";
    b->isBusy = false;
    // A progress of -1 and documentComplete end the load, and only then is the cache cleared.
    emit b->progressChange(-1, 100);
    emit b->documentComplete("http://host.example/slow");
    ASSERT_TRUE(waitFor([&] { return !profile.cleared.isEmpty(); }));
    EXPECT_EQ(profile.cleared, QStringList{"cache"});
}

#include "history/HistoryStore.h"

// Clean History empties the history store, and the addresses are gone from its files on
// disk too (the database and its write-ahead log), not only from what it answers.
TEST(HistoryCleaningTest, NoAddressStaysInTheHistoryFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("History.db");
    history::HistoryStore store(path);
    // Fifty visits give the database and its log enough content to hold the host name on disk.
    for (int i = 0; i < 50; ++i)
        store.record(QStringLiteral("http://visited.example/page%1").arg(i), QStringLiteral("Visited %1").arg(i));
    store.flush();
    // Scans the raw bytes of every file in the folder, so a copy left in the write-ahead log or
    // any side file is found too.
    const auto holding = [&] {
        QStringList out;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) {
            if (readFile(dir.filePath(f)).contains("visited.example"))
                out << f;
        }
        return out;
    };
    ASSERT_FALSE(holding().isEmpty()) << "the visits are on disk";
    store.clearAll();
    // Flushing after clearAll makes the test look at what has reached the files, not at a pending
    // write.
    store.flush();
    EXPECT_TRUE(holding().isEmpty()) << holding().join(", ").toStdString();
}
