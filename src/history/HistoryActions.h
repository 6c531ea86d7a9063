#pragma once

#include <QString>

namespace ui {
class Prompter;
}

namespace history {

// What the history pane hands on to the rest of the program.
class HistoryActions {
public:
    virtual ~HistoryActions() = default;

    // Opens a page item's URL: in the active page window, or in a new one when
    // HisInNewWindow is on, Ctrl is held or no page window is active.
    virtual void openPage(const QString& url, bool ctrlHeld) = 0;
    // The favorites' Add dialog, filled with the URL and title.
    virtual void addToFavorites(const QString& url, const QString& title) = 0;
    virtual ui::Prompter& prompter() = 0;
};

}  // namespace history
