/*
 * Tests three toolbar rules: the button order read from an ini file's ToolBar section, which
 * buttons show a label in each text mode, and the ToolbarLayoutEdit model behind the layout
 * dialog. orderFrom writes a fresh ini file and registry into its own temporary folder. It loads
 * them through SettingsStore and converts the stored buttons with toolBarOrder, so no case sees
 * another case's settings.
 */
#include "chrome/ToolBarRules.h"
#include "chrome/ToolbarLayoutEdit.h"
#include "command/ToolButtonTable.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include "TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

using chrome::ToolbarLayoutEdit;
using testing::ElementsAre;

namespace {

// The bar's order as the program reads it from a ToolBar section.
std::vector<int> orderFrom(const QByteArray& section)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("Paravel.ini"), "[Settings]\nTabPos=0\n" + section);
    platform::Registry registry(dir.filePath("registry.json"));
    settings::SettingsStore store(folderOf(dir), registry);
    // initialise has to run before readToolBarButtons can see the file's sections.
    store.initialise();
    return command::toolBarOrder(store.readToolBarButtons());
}

}  // namespace

TEST(ToolBarRulesTest, TheStoredOrderOfTheBar)
{
    // With no ToolBar section, every table row from 0 to 43 is on the bar in table order.
    std::vector<int> all(44);
    std::iota(all.begin(), all.end(), 0);
    // 60 keys all set to 5, of which only the first 50 are read.
    QByteArray fiftyFives = "[ToolBar]\n";
    for (int n = 0; n < 60; ++n)
        fiftyFives += "B" + QByteArray::number(n) + "=5\n";
    struct Case {
        const char* name;
        QByteArray ini;
        std::vector<int> order;
    };
    // Traces: an absent B1 stands for button 1, so B0=4, B2=9, B3=-1 gives {4, 1, 9}. B1=60 is
    // past the table, so B0=0, B1=60, B2=5 gives {0, 5}. A value of -1 ends the list.
    const Case cases[] = {
        {"no ToolBar section: all 44 rows, separators included", "", all},
        {"B0=2, B1=-1: Back alone", "[ToolBar]\nB0=2\nB1=-1\n", {2}},
        {"60 is past the table and skipped", "[ToolBar]\nB0=0\nB1=60\nB2=5\nB3=-1\n", {0, 5}},
        {"an absent key N stands for button N", "[ToolBar]\nB0=4\nB2=9\nB3=-1\n", {4, 1, 9}},
        {"B0=-1: an empty bar", "[ToolBar]\nB0=-1\n", {}},
        {"at most 50 keys", fiftyFives, std::vector<int>(50, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orderFrom(c.ini), c.order);
    }
}

TEST(ToolBarRulesTest, SelectiveTextShowsOnlyTheLabelsMarkedForTheRight)
{
    QStringList labelled;
    for (const command::ToolButtonDef& def : command::toolButtonTable()) {
        if (chrome::showsLabel(def, chrome::TextMode::SelectiveRight))
            labelled << def.label;
        // In All mode, a row is labelled exactly when its command is non-zero; None mode labels
        // nothing.
        EXPECT_EQ(chrome::showsLabel(def, chrome::TextMode::All), def.command != 0);
        EXPECT_FALSE(chrome::showsLabel(def, chrome::TextMode::None));
    }
    EXPECT_EQ(labelled, QStringList({"Back", "Search", "Favorites", "History", "Folder", "Resource"}));
}

TEST(ToolbarLayoutEditTest, TheListsStartFromTheBarAndMoveAsTheButtonsSay)
{
    // The current list always ends with the kEnd entry after the bar's own buttons.
    ToolbarLayoutEdit edit({2, 1, 5});  // Back, a separator, Refresh
    EXPECT_THAT(edit.current(), ElementsAre(2, 1, 5, ToolbarLayoutEdit::kEnd));
    ASSERT_EQ(edit.available().front(), ToolbarLayoutEdit::kSeparator);
    // The separator entry, then the 40 buttons less the two already on the bar (Back and Refresh).
    EXPECT_EQ(edit.available().size(), 1u + 40 - 2) << "every other button after the separator entry";
    EXPECT_EQ(edit.available()[1], 0) << "table order: New first";

    // ">>" before the selected entry, or before the end entry when none is selected.
    EXPECT_EQ(edit.add(1, 0), 0);
    // add(1, 0) takes available entry 1 (New, id 0) and inserts it before current entry 0,
    // returning the place it landed.
    EXPECT_THAT(edit.current(), ElementsAre(0, 2, 1, 5, ToolbarLayoutEdit::kEnd));
    EXPECT_NE(edit.available()[1], 0) << "a button leaves the available list";
    // With no selection (-1), the entry goes just before kEnd: position 4 in a five-entry list.
    EXPECT_EQ(edit.add(0, -1), 4) << "the separator goes before the end entry";
    EXPECT_EQ(edit.available().front(), ToolbarLayoutEdit::kSeparator) << "and stays available";
    EXPECT_THAT(edit.current(), ElementsAre(0, 2, 1, 5, 1, ToolbarLayoutEdit::kEnd));

    // "<<": a button goes to the end of the available list, not to its table place.
    EXPECT_TRUE(edit.remove(0));
    EXPECT_EQ(edit.available().back(), 0);
    EXPECT_FALSE(edit.remove(4)) << "the end entry stays";
    const size_t before = edit.available().size();
    // Entry 3 is the separator (2, 1, 5, 1, kEnd), so removing it leaves the available list's size
    // unchanged.
    EXPECT_TRUE(edit.remove(3));
    EXPECT_EQ(edit.available().size(), before) << "a separator does not come back as a button";

    // Move Up and Down: neighbours swap; the end entry never moves, nothing moves past it.
    EXPECT_THAT(edit.current(), ElementsAre(2, 1, 5, ToolbarLayoutEdit::kEnd));
    EXPECT_EQ(edit.moveUp(0), -1);
    // Swaps 5 with the separator above it, giving 2, 5, 1, kEnd, and returns the new index 1.
    EXPECT_EQ(edit.moveUp(2), 1);
    EXPECT_EQ(edit.moveDown(2), -1) << "not past the end entry";
    EXPECT_EQ(edit.moveDown(3), -1) << "the end entry itself";
    EXPECT_EQ(edit.moveUp(3), -1);
    // Swaps 2 and 5 to give 5, 2, 1, kEnd. The stored order drops kEnd and ends with -1, as the
    // ToolBar keys do.
    EXPECT_EQ(edit.moveDown(0), 1);
    EXPECT_THAT(edit.storedOrder(), ElementsAre(5, 2, 1, -1));
}
