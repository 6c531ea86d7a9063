#pragma once

#include <QString>

namespace page {

class CParavelView;

// What a page view asks of the other page windows: find one, open one, show or close one.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The tab of another window whose page is exactly at `url`, or -1.
    virtual int tabShowing(const QString& url, const CParavelView* except) const = 0;
    virtual void activateTab(int index) = 0;
    virtual void activate(CParavelView* view) = 0;
    // The view of a new, hidden page window opened for `source` (a clicked link or a page's
    // request), or nullptr.
    virtual CParavelView* openFor(CParavelView* source) = 0;
    // The first navigation of a window went ahead: show it and give it its tab.
    virtual void addTabFor(CParavelView* view) = 0;
    // A window the program itself closes (the view's closing flag is set first).
    virtual void closeWindow(CParavelView* view) = 0;
    // Page windows that exist now, shown or not.
    virtual int windowCount() const = 0;
    // A gesture's command, posted to the main frame.
    virtual void postCommand(int id) = 0;
};

}  // namespace page
