#pragma once

#include "filter/AddressLists.h"

#include <QString>

namespace settings {
class SettingsStore;
}

namespace filter {

// What the pop-up gate knows of one navigation of a window.
struct NavigationFacts {
    QString url;
    bool openedByPage = false;  // the window was opened by its opener's page
    int duplicateChecks = 0;    // navigations the duplicate filter still looks at
    bool blocked = false;
    int duplicateTab = -1;     // the tab of another window already at `url`, or -1
    bool wantsFront = false;   // the page wanted its window seen
    bool goesToFront = false;  // ActiveNew, or the window was asked for with a click
};

// What the gate decided; a blocked navigation is cancelled.
struct NavigationVerdict {
    enum class Load { Unchanged, Idle, Starting };
    bool blocked = false;
    Load load = Load::Unchanged;
    bool checkUsed = false;         // one duplicate check is used up
    bool checksCleared = false;     // the window was a duplicate: no checks are left
    int returnTab = -1;             // the tab to activate when the blocked window closes
    bool activateDuplicate = false; // bring the tab already at the address forward instead

    bool operator==(const NavigationVerdict& o) const
    {
        return blocked == o.blocked && load == o.load && checkUsed == o.checkUsed && checksCleared == o.checksCleared &&
               returnTab == o.returnTab && activateDuplicate == o.activateDuplicate;
    }
};

// The pop-up filter beside the content filter: the pop-up list (EnablePop), the duplicate
// filter for windows a page opened (EnableDupFilter), and the mark of an automatic decision
// in progress.
class PopupGate {
public:
    explicit PopupGate(settings::SettingsStore& store);

    // The pop-up list changed: compile it again.
    void reload();
    // The pop-up list says the address may not be shown (with the list switched on).
    bool listed(const QString& url) const;
    // The checks at a navigation.
    NavigationVerdict judge(const NavigationFacts& facts) const;
    // An automatic pop-up decision begins (true) or ends (false); kept in the settings file so
    // that a run that dies in the middle starts the next one without the automatic filter.
    void autoFilterDeciding(bool deciding);

private:
    settings::SettingsStore& store_;
    PopupMatcher popups_;
};

}  // namespace filter
