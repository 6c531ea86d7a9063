/*
 * Tests how a settings store saves in the background, how single-key writes and full saves share
 * the file, and how failed saves are reported. Each test starts a store with started(), changes
 * its live values and saves them. It then starts a second store to read back what reached the
 * disk. The failure tests make writes fail by lowering the process's file-size limit or by putting
 * a folder where the file should be. They count the texts that reach the sink set on problems(),
 * which gets each text as a QString.
 */
#include "StoreFixture.h"

#include "platform/PrivateProfile.h"

#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/resource.h>

using namespace settings;
using platform::PrivateProfile;

TEST_F(StoreTest, TheBackgroundSaveWritesTheSettingsAsTheyWereWhenAskedFor)
{
    auto store = started();
    store->values().maxWins = 11;
    store->values().popups = {"snap"};
    store->requestSave();
    ASSERT_TRUE(store->saveRequested());
    // The save is taken as it stands when this is called, and calling it clears the pending
    // request. The loop below then changes the live values while the worker writes, and the reread
    // must still show 11 and {"snap"}.
    QFuture<bool> done = store->startBackgroundSave();
    EXPECT_FALSE(store->saveRequested());

    // The user-interface thread goes on changing the live settings meanwhile.
    for (int i = 0; i < 1000; ++i) {
        store->values().maxWins = i;
        store->values().popups.append(QString::number(i));
    }
    // result() blocks until the worker has finished and returns whether its save succeeded.
    EXPECT_TRUE(done.result());
    auto again = started();
    EXPECT_EQ(again->values().maxWins, 11);
    EXPECT_EQ(again->values().popups, QStringList{"snap"});
}

TEST_F(StoreTest, BackgroundSavesLandInOrderAndKeepSingleKeyWrites)
{
    auto store = started();
    for (int i = 1; i <= 5; ++i) {
        store->values().tabSize = i;
        // Five background saves are queued back to back. The reread expects tabSize 5 and the last
        // visit "page5", so the saves must land in the order they were started.
        store->startBackgroundSave();
        // A single-key write racing the worker: the full save must not undo it.
        store->writeLastVisit({QString("http://page%1/").arg(i)});
    }
    // Waits for all queued background saves before the file is read again.
    store->waitForBackgroundSave();
    auto again = started();
    EXPECT_EQ(again->values().tabSize, 5);
    EXPECT_EQ(again->readLastVisit(), QStringList{"http://page5/"});
}

namespace {

// No file may grow past a few bytes while one lives: a full disk, for root too.
struct FullDisk {
    // Holds the limits found at construction so that the destructor can restore them.
    rlimit saved{};
    FullDisk()
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
        // test process.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        // Only the soft limit is lowered, which leaves the hard limit free for setrlimit to raise
        // it again in the destructor.
        tight.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }
};

}  // namespace

TEST_F(StoreTest, AFailedSaveIsToldOnceNamingTheFileAndTheReason)
{
    auto store = started();
    QStringList told;
    std::mutex toldMutex;
    // The background save may report from its worker thread, so each append is locked.
    store->problems().setSink([&](const QString& text) {
        std::lock_guard<std::mutex> lock(toldMutex);
        told << text;
    });
    const QByteArray before = readFile(iniPath());
    store->values().maxWins = 7;
    {
        FullDisk full;
        EXPECT_FALSE(store->saveAll());
        EXPECT_FALSE(store->writeKey(&settings::Settings::maxWins));
        // All three failures together must give exactly one text, as the size check below
        // requires.
        EXPECT_FALSE(store->startBackgroundSave().result()) << "the worker's failure too";
    }
    EXPECT_EQ(readFile(iniPath()), before) << "nothing on disk is lost";
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(iniPath())) << told[0].toStdString();
    // Accepts the system's text for EFBIG or a wording that mentions "too large" or "space".
    EXPECT_TRUE(told[0].contains(QString::fromLocal8Bit(strerror(EFBIG)), Qt::CaseInsensitive) ||
                told[0].contains("too large", Qt::CaseInsensitive) || told[0].contains("space", Qt::CaseInsensitive))
        << told[0].toStdString();

    // Once a save went through, a new failure is news again.
    ASSERT_TRUE(store->saveAll());
    {
        FullDisk full;
        store->values().maxWins = 8;
        EXPECT_FALSE(store->startBackgroundSave().result());
    }
    // The successful saveAll above reset the reporting, so this failure brings the count from 1 to
    // 2.
    EXPECT_EQ(told.size(), 2);
}

TEST_F(StoreTest, AnUnreadableSettingsFileIsToldOnceAndNeverWritten)
{
    QDir().mkdir(iniPath());  // the settings "file" is a folder
    QStringList told;
    auto store = started();
    // The sink is set only after loading. The failed read is held until now, and with the two
    // failed writes it still makes only one text.
    store->problems().setSink([&](const QString& text) { told << text; });  // held until now
    EXPECT_FALSE(store->saveAll());
    EXPECT_FALSE(store->writeKey(&settings::Settings::running));
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(iniPath()));
    EXPECT_TRUE(told[0].contains("not a file"));
}

// A text reported while no sink is set is held and delivered when a sink arrives. Setting an empty
// function removes the sink, so later texts are held again.
TEST(FileProblems, TextsWaitForASinkAndATakenAwaySinkHoldsThemAgain)
{
    FileProblems problems;
    QStringList told;
    problems.readFailed("/p/a.ini", "gone");
    problems.setSink([&](const QString& text) { told << text; });
    EXPECT_EQ(told.size(), 1);
    problems.setSink({});  // the window is going away
    problems.writeFailed("/p/b.ini", "full");
    problems.setSink([&](const QString& text) { told << text; });
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains("b.ini"));
}
