#pragma once

#include "page/ViewHosts.h"

#include <QString>

namespace page {

class CParavelView;
class PagePresses;
class PageWindow;

// The checks of one view's pages against the pop-up filter: the pop-up list and the duplicate
// filter at each navigation and when a page is complete, and the automatic filter for the
// windows the page asks for. A blocked window is closed by the view, unseen.
class PopupChecks {
public:
    PopupChecks(CParavelView& view, const ViewHosts& hosts, PageWindow& window);

    // The pop-up gate refused the window's page.
    bool blocked() const { return blocked_; }
    bool autoFilter() const { return autoFilter_; }
    void setAutoFilter(bool on) { autoFilter_ = on; }

    // The window was opened by the page of `opener`: the duplicate filter looks at its first
    // navigation, it takes the opener's automatic filter, and it wants to be seen.
    void openedByPageOf(const PopupChecks& opener);
    // The window was opened for a clicked link: not a page's window.
    void openedForLink() { openedByPage_ = false; }
    // The user opens a blocked pop-up anyway: its first page goes past the filter, once.
    void letThroughOnce() { exempt_ = true; }

    // The gate's checks at a navigation; true when it is blocked (the caller cancels it).
    bool blocksNavigation(const QString& url);
    // After the checks let a navigation through: a window its page wanted seen comes to the
    // front when it is to (ActiveNew, or asked for with a click); asked once.
    bool takeFrontWish(bool toFront);
    // A navigation of a blocked window ended at `location`: true when the window is to close
    // without being shown.
    bool closesAfterBlocked(const QString& location);
    // A page complete at `location` that the pop-up list names: true when the window is to
    // close (it counts as blocked from now on).
    bool blocksCompletePage(const QString& location);
    // The automatic filter's decision on a window the page asks for; true when the window may
    // open.
    bool allowsNewWindow(PagePresses& presses);

private:
    CParavelView& view_;
    ViewHosts hosts_;
    PageWindow& window_;
    bool blocked_ = false;
    QString blockedAddress_;
    bool openedByPage_ = false;
    int duplicateChecks_ = 0;
    bool autoFilter_ = false;
    // The page wanted its window seen: with ActiveNew it comes to the front, and when the
    // duplicate filter closes it, the tab that already shows its address comes instead.
    bool bringToFront_ = false;
    bool exempt_ = false;
};

}  // namespace page
