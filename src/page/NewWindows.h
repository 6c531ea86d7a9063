#pragma once

#include "page/ScriptWindowCap.h"
#include "page/ViewHosts.h"

#include <QPointer>
#include <QString>

namespace page {

class CParavelView;
class CWebBrowser2;
class PagePresses;

// The windows one view opens: a clicked link sent to a new window (LinkInNewWindow, or a
// locked window), and the windows its page asks for, within the cap on a page's own windows
// and the automatic pop-up filter.
class NewWindows {
public:
    NewWindows(CParavelView& view, const ViewHosts& hosts, PagePresses& presses);

    // The next navigation is this window's own (its first one, or one it was opened for):
    // never sent to another window.
    void skipNextLinkCheck() { skipLinkCheck_ = true; }
    // Link handling at a navigation: a clicked link that belongs in a new window goes there,
    // or to the tab that already shows it. True when this page's navigation is to be
    // cancelled.
    bool sendsLinkAway(const QString& url, bool hasPostData);
    // The page asks for a window: the browser of the new window's view, or nullptr when none
    // may open.
    CWebBrowser2* openForPage();
    // The engine names the window it was refused: one the pop-up filter refused is told to the
    // user, with that address.
    void refused(const QString& address);

    // The window this page opened last, and when (seconds on the host's clock).
    CParavelView* openedLast() const { return openedLast_.data(); }
    double openedLastAt() const { return openedLastAt_; }

private:
    CParavelView& view_;
    ViewHosts hosts_;
    PagePresses& presses_;
    ScriptWindowCap scriptWindows_;
    bool skipLinkCheck_ = true;  // the initial navigation is never sent elsewhere
    QPointer<CParavelView> openedLast_;
    double openedLastAt_ = 0;
    bool filterRefused_ = false;
};

}  // namespace page
