#pragma once

#include <QString>

#include <array>
#include <optional>

// The rules of the explorer bar, apart from its widgets: which pane a command shows, what a
// command does to the bar, the check marks, and what the bar keeps between runs.
namespace explorer {

enum class Pane { Search, History, Favorites, Folder, Resource };

struct PaneDef {
    Pane pane;
    int command;
    const char* title;  // untranslated; ExplorerTexts.h
};

// The five panes, in the order `ExpBar` is matched at start: Search, History, Favorites,
// Folder, Resource.
const std::array<PaneDef, 5>& paneTable();
const PaneDef& paneDef(Pane pane);
// The pane a command id shows, or nullptr.
const PaneDef* paneOfCommand(int id);
// The title as the bar's caption shows it.
QString paneTitle(Pane pane);

// What a pane command does: the pane shown is toggled (the bar hidden or shown again, the
// pane kept), any other pane replaces it and the bar shows.
enum class BarStep { Show, Hide, Replace };
BarStep stepFor(std::optional<Pane> shown, bool barVisible, Pane commanded);

// The command of `pane` is checked while the visible bar shows that pane.
bool isChecked(Pane pane, std::optional<Pane> shown, bool barVisible);

// The pane whose title `expBar` holds: the title as it was shown, or its English original
// (a run in another language wrote it). None for an empty or unknown value.
std::optional<Pane> paneToRestore(const QString& expBar);

// The width the bar takes when it is first made: `ExpWidth`, or 200 when that is not a width.
int startWidth(int expWidth);

// What the bar leaves in `ExpBar` and `ExpWidth` when it closes: the shown pane's title while
// the bar is visible (so that the next start brings it back), nothing when it was hidden.
struct BarRecord {
    QString expBar;
    int expWidth = 0;
    bool operator==(const BarRecord& o) const { return expBar == o.expBar && expWidth == o.expWidth; }
};
BarRecord barRecord(std::optional<Pane> shown, bool barVisible, int width);

// Addresses a page of the bar leads to that open in a page window rather than in the bar:
// pages of the web (a search's results, a link of the resource page).
bool opensInPageWindow(const QString& address);

}  // namespace explorer
