/*
 * Runs one view's pop-up checks and keeps what they need across navigations. That state is whether
 * the window was opened by a page, a count of duplicate checks left, whether it is already blocked
 * and at what address, and a one-shot exemption. blocksNavigation packs this state into facts for
 * the gate and applies its verdict to the view and the status bar. closesAfterBlocked and
 * blocksCompletePage then decide whether the blocked window closes unseen. allowsNewWindow frames
 * the automatic filter's decision between two autoFilterDeciding calls.
 */
#include "page/PopupChecks.h"

#include "filter/PopupGate.h"
#include "filter/PopupRules.h"
#include "page/CParavelView.h"
#include "page/PagePresses.h"
#include "page/PageWindow.h"
#include "page/StatusSink.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

namespace page {

// The automatic filter starts from EnableAutoFilter; openedByPageOf later replaces it with the
// opener's choice.
PopupChecks::PopupChecks(CParavelView& view, const ViewHosts& hosts, PageWindow& window)
    : view_(view), hosts_(hosts), window_(window), autoFilter_(hosts.store.values().enableAutoFilter)
{
}

void PopupChecks::openedByPageOf(const PopupChecks& opener)
{
    openedByPage_ = true;
    blocked_ = false;
    // One check means only the window's first navigation is compared against open tabs.
    duplicateChecks_ = 1;
    autoFilter_ = opener.autoFilter_;
    bringToFront_ = true;
}

bool PopupChecks::blocksNavigation(const QString& url)
{
    const settings::Settings& s = hosts_.store.values();
    // The exemption lasts until blocksCompletePage clears it, so each navigation before the page
    // completes skips the gate.
    if (exempt_) {
        view_.startLoading();
        return false;
    }
    filter::NavigationFacts facts;
    facts.url = url;
    facts.openedByPage = openedByPage_;
    facts.duplicateChecks = duplicateChecks_;
    facts.blocked = blocked_;
    // The tab lookup runs only when a duplicate check is due; otherwise duplicateTab keeps its
    // default.
    if (s.enableDupFilter && duplicateChecks_ > 0 && !blocked_ && openedByPage_)
        facts.duplicateTab = hosts_.windows.tabShowing(url, &view_);
    facts.wantsFront = bringToFront_;
    facts.goesToFront = s.activeNew || window_.activateOnCreate();
    const filter::NavigationVerdict v = hosts_.popups.judge(facts);
    if (v.load != filter::NavigationVerdict::Load::Unchanged)
        v.load == filter::NavigationVerdict::Load::Idle ? view_.setIdle() : view_.startLoading();
    if (v.checkUsed)
        --duplicateChecks_;
    if (v.checksCleared)
        duplicateChecks_ = 0;
    if (!v.blocked)
        return false;
    blocked_ = true;
    blockedAddress_ = url;
    // A window the list refused is told, so that the user may open it all the same; a
    // duplicate of an open page is not (that page is there).
    if (v.checksCleared)
        view_.setReturnTab(v.returnTab);
    else
        hosts_.status.popupBlocked(url);
    if (v.activateDuplicate)
        hosts_.windows.activateTab(facts.duplicateTab);
    return true;
}

bool PopupChecks::takeFrontWish(bool toFront)
{
    const bool comes = bringToFront_ && toFront;
    bringToFront_ = false;
    return comes;
}

bool PopupChecks::closesAfterBlocked(const QString& location)
{
    // Only a blocked window with a known location closes here, and only if a page opened it or it
    // has no tab yet.
    if (!blocked_ || location.isEmpty() || !(openedByPage_ || !window_.tabAdded()))
        return false;
    const bool hiddenInVisibleFrame = !window_.tabAdded() && window_.frameVisible();
    // A tabless window hidden in a visible frame closes whatever the location; any other closes
    // only when the location shows the cancelled navigation.
    if (!hiddenInVisibleFrame && !filter::showsCancelledNavigation(location, blockedAddress_))
        return false;
    blocked_ = false;
    return true;
}

bool PopupChecks::blocksCompletePage(const QString& location)
{
    if (exempt_) {
        exempt_ = false;
        return false;
    }
    // A window already blocked is not reported twice.
    if (blocked_ || !hosts_.popups.listed(location))
        return false;
    blocked_ = true;
    return true;
}

bool PopupChecks::allowsNewWindow(PagePresses& presses)
{
    if (!autoFilter_)
        return true;
    // Nothing between here and the closing call may return early, or the deciding mark would stay
    // set.
    hosts_.popups.autoFilterDeciding(true);
    filter::AutoFilterInput in = presses.autoFilterInput();
    in.load = view_.loadState();
    in.busy = view_.browser()->busy();  // asked while the decision is marked under way
    const filter::AutoFilterVerdict verdict = filter::autoFilterDecision(in);
    if (verdict.startedLoading)
        view_.startLoading();
    if (verdict.clearLeftClick)
        presses.clearLeftClick();
    hosts_.popups.autoFilterDeciding(false);
    return verdict.allowed;
}

}  // namespace page
