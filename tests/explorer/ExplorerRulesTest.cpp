// The explorer bar's rules as tables: what a pane command does, the check marks, the pane
// brought back at start and what the bar leaves in ExpBar and ExpWidth.
#include "explorer/ExplorerRules.h"

#include <gtest/gtest.h>

using explorer::BarRecord;
using explorer::BarStep;
using explorer::Pane;

namespace {

// An empty optional, meaning no pane has been shown or the record names none; the tables use it
// wherever a Pane would otherwise go.
constexpr std::optional<Pane> kNone = std::nullopt;

TEST(ExplorerRules, APaneCommandTogglesItsOwnPaneAndReplacesAnother)
{
    // One row per situation: the pane last shown, whether the bar is visible, the pane whose
    // command runs, and the step stepFor must give.
    struct Case {
        const char* name;
        std::optional<Pane> shown;
        bool visible;
        Pane commanded;
        BarStep step;
    };
    // Hide and Show happen only when the commanded pane is the shown one, picked by visibility;
    // every other row, including no pane yet, is Replace whatever the bar's state.
    const Case cases[] = {
        {"first command: no pane yet", kNone, false, Pane::History, BarStep::Replace},
        {"the shown pane again hides the bar", Pane::History, true, Pane::History, BarStep::Hide},
        {"and once more shows it", Pane::History, false, Pane::History, BarStep::Show},
        {"another pane replaces the shown one", Pane::History, true, Pane::Search, BarStep::Replace},
        {"another pane replaces the hidden one", Pane::History, false, Pane::Favorites, BarStep::Replace},
    };
    // Streaming the row's name into the failure message tells which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(explorer::stepFor(c.shown, c.visible, c.commanded), c.step) << c.name;
}

TEST(ExplorerRules, OnlyTheShownPaneOfTheVisibleBarIsChecked)
{
    // The arguments are the menu item's pane, the shown pane and visibility; a check mark needs
    // the first two to match and the bar to be visible.
    EXPECT_TRUE(explorer::isChecked(Pane::Folder, Pane::Folder, true));
    EXPECT_FALSE(explorer::isChecked(Pane::Folder, Pane::Folder, false)) << "hidden bar";
    EXPECT_FALSE(explorer::isChecked(Pane::Search, Pane::Folder, true)) << "another pane";
    // With no shown pane no item is checked, even while the bar is visible.
    EXPECT_FALSE(explorer::isChecked(Pane::Search, kNone, true)) << "no pane";
}

TEST(ExplorerRules, ExpBarNamesThePaneToBringBack)
{
    // The match is exact: a lowercase name, a trailing space, an empty value or any other title
    // brings back no pane.
    const std::pair<const char*, std::optional<Pane>> cases[] = {
        {"Search", Pane::Search},     {"History", Pane::History},   {"Favorites", Pane::Favorites},
        {"Folder", Pane::Folder},     {"Resource", Pane::Resource}, {"", kNone},
        {"favorites", kNone},         {"History ", kNone},          {"Explorer Bar", kNone},
    };
    // The value is quoted in the failure message so a trailing space shows.
    for (const auto& [expBar, pane] : cases)
        EXPECT_EQ(explorer::paneToRestore(QString::fromUtf8(expBar)), pane) << '"' << expBar << '"';
}

TEST(ExplorerRules, EveryPaneHasItsCommandAndTitle)
{
    // For every table entry, its command finds the same entry again and its title read back as
    // ExpBar gives the same pane, so command ids, titles and restore stay in step.
    for (const explorer::PaneDef& def : explorer::paneTable()) {
        ASSERT_NE(explorer::paneOfCommand(def.command), nullptr);
        EXPECT_EQ(explorer::paneOfCommand(def.command)->pane, def.pane);
        EXPECT_EQ(explorer::paneToRestore(explorer::paneTitle(def.pane)), def.pane);
    }
    // Command id 1 belongs to no pane, so the lookup gives a null pointer.
    EXPECT_EQ(explorer::paneOfCommand(1), nullptr);
}

TEST(ExplorerRules, TheBarStartsAtExpWidthOrTheDefault)
{
    // Any stored width above zero is kept, even 1; zero or a negative value gives the default of
    // 200.
    const std::pair<int, int> cases[] = {{200, 200}, {350, 350}, {0, 200}, {-40, 200}, {1, 1}};
    for (const auto& [stored, width] : cases)
        EXPECT_EQ(explorer::startWidth(stored), width) << stored;
}

TEST(ExplorerRules, TheBarLeavesItsPaneOnlyWhenItWasVisible)
{
    struct Case {
        const char* name;
        std::optional<Pane> shown;
        bool visible;
        int width;
        BarRecord record;
    };
    // The width is kept in every row; the pane's title is stored only when a pane is shown on a
    // visible bar, otherwise an empty string, which paneToRestore reads as no pane.
    const Case cases[] = {
        {"visible with History", Pane::History, true, 240, {"History", 240}},
        {"visible with Folder", Pane::Folder, true, 180, {"Folder", 180}},
        {"hidden: none comes back", Pane::History, false, 240, {"", 240}},
        {"no pane", kNone, true, 200, {"", 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(explorer::barRecord(c.shown, c.visible, c.width), c.record) << c.name;
}

TEST(ExplorerRules, PagesOfTheWebOpenInAPageWindow)
{
    // The scheme decides, whatever its case: http, https and ftp addresses go to a page window;
    // file, about, javascript and data addresses do not.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/?q=a", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTP://EXAMPLE.ORG/", true},
        {"ftp://files.example.org/", true},
        {"file:///usr/share/paravel/search.htm", false},
        {"about:blank", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x", false},
    };
    for (const auto& [address, opens] : cases)
        EXPECT_EQ(explorer::opensInPageWindow(QString::fromUtf8(address)), opens) << address;
}

}  // namespace
