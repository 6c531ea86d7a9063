#include "StoreFixture.h"

#include "platform/PrivateProfile.h"

using namespace settings;
using platform::PrivateProfile;

TEST_F(StoreTest, TheBackgroundSaveWritesTheSettingsAsTheyWereWhenAskedFor)
{
    auto store = started();
    store->values().maxWins = 11;
    store->values().popups = {"snap"};
    store->requestSave();
    ASSERT_TRUE(store->saveRequested());
    QFuture<bool> done = store->startBackgroundSave();
    EXPECT_FALSE(store->saveRequested());

    // The user-interface thread goes on changing the live settings meanwhile.
    for (int i = 0; i < 1000; ++i) {
        store->values().maxWins = i;
        store->values().popups.append(QString::number(i));
    }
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
        store->startBackgroundSave();
        // A single-key write racing the worker: the full save must not undo it.
        store->writeLastVisit({QString("http://page%1/").arg(i)});
    }
    store->waitForBackgroundSave();
    auto again = started();
    EXPECT_EQ(again->values().tabSize, 5);
    EXPECT_EQ(again->readLastVisit(), QStringList{"http://page5/"});
}
