/*
 * Checks PopupGate against a settings store of its own in a temporary folder. The fixture fills
 * the store's pop-up list and calls reload() so the gate picks it up. Each case then sets
 * enablePop and enableDupFilter on that same store just before judge(). The cases therefore rely
 * on the gate reading those two switches when it judges, not when it reloads. A default
 * NavigationVerdict {} stands for "no action": the navigation is neither blocked nor marked as
 * loading.
 */
#include "filter/PopupGate.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace filter;
using Load = NavigationVerdict::Load;

// The gate on a store of its own: the pop-up list holds one address and one pattern.
class PopupGateTest : public testing::Test {
protected:
    // Members are built in declaration order, so the folder exists before the registry file path
    // is taken, and the store exists before the gate is handed a reference to it.
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    settings::SettingsStore store{folderOf(dir), registry};
    PopupGate gate{store};

    void SetUp() override
    {
        store.values().popups = {"http://ads.example/pop", "http://spam.example/*"};
        // The list was changed directly in the store's values, so reload() is what makes the gate
        // see the new entries.
        gate.reload();
    }
};

TEST_F(PopupGateTest, NavigationChecksByList)
{
    struct Case {
        const char* name;
        bool enablePop, enableDup;
        NavigationFacts facts;
        NavigationVerdict expected;
    };
    const NavigationFacts popupAt{"http://ads.example/pop", true, 1, false, -1, true, true};
    // The duplicate points at tab 2 through duplicateTab; the variants below change one field
    // each, so every case differs from it in exactly one respect.
    NavigationFacts duplicate{"http://shown.example/", true, 1, false, 2, false, true};
    NavigationFacts duplicateWantedInFront = duplicate;
    duplicateWantedInFront.wantsFront = true;
    NavigationFacts duplicateOpenedByUser = duplicate;
    duplicateOpenedByUser.openedByPage = false;
    NavigationFacts fresh = duplicate;
    fresh.duplicateTab = -1;
    // "about:blank" gets an empty verdict even with both filters on. A duplicate whose page asked
    // for the front gets -1 instead of tab 2 and the last flag set. A fresh address with the
    // duplicate filter on starts loading but still sets the third field.
    const Case cases[] = {
        {"a blank page is never judged", true, true, {"about:blank", true, 1, false, 0, true, true}, {}},
        {"a listed address is blocked and the page idle", true, false, popupAt, {true, Load::Idle}},
        {"a pattern of the list", true, false, {"http://spam.example/x?y", false, 0, false, -1, false, false},
         {true, Load::Idle}},
        {"the list switched off lets it through", false, false, popupAt, {}},
        {"an address not listed starts loading", true, false, fresh, {false, Load::Starting}},
        {"a duplicate is blocked and returns to the tab it duplicates", false, true, duplicate,
         {true, Load::Idle, true, true, 2, false}},
        {"a duplicate the page wanted in front brings that tab forward instead", false, true, duplicateWantedInFront,
         {true, Load::Idle, true, true, -1, true}},
        {"a window the user opened is no duplicate", false, true, duplicateOpenedByUser, {}},
        {"a page's window at a new address uses up its check", false, true, fresh,
         {false, Load::Starting, true, false, -1, false}},
    };
    // The switches are shared state on the store, so each case must set both before judging or it
    // would inherit the previous case's values.
    for (const Case& c : cases) {
        store.values().enablePop = c.enablePop;
        store.values().enableDupFilter = c.enableDup;
        EXPECT_EQ(gate.judge(c.facts), c.expected) << c.name;
    }
}

// listed() answers only while enablePop is on. An entry without a star matches only that exact
// address, so ".../other" is not listed though it shares the host. "about:blank" is never listed.
TEST_F(PopupGateTest, ListedOnlyWithTheListOnAndNeverBlank)
{
    store.values().enablePop = true;
    EXPECT_TRUE(gate.listed("http://ads.example/pop"));
    EXPECT_FALSE(gate.listed("about:blank"));
    EXPECT_FALSE(gate.listed("http://ads.example/other"));
    store.values().enablePop = false;
    EXPECT_FALSE(gate.listed("http://ads.example/pop"));
}
