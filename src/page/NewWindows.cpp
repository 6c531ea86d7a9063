#include "page/NewWindows.h"

#include "page/CParavelView.h"
#include "page/PagePresses.h"
#include "page/PageServices.h"
#include "page/PageTexts.h"
#include "page/StatusSink.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

namespace page {

NewWindows::NewWindows(CParavelView& view, const ViewHosts& hosts, PagePresses& presses)
    : view_(view), hosts_(hosts), presses_(presses)
{
}

bool NewWindows::sendsLinkAway(const QString& url, bool hasPostData)
{
    const settings::Settings& s = hosts_.store.values();
    bool cancel = false;

    // A navigation shortly after a left press in the page is a clicked link.
    bool toNewWindow = false;
    if (s.linkInNewWindow || view_.pageWindow()->locked()) {
        switch (judgePress(presses_.sinceLeftPress(), hasPostData)) {
        case PressVerdict::ClickedLink:
            if (const int other = s.enableDupFilter ? hosts_.windows.tabShowing(url, &view_) : -1; other >= 0) {
                cancel = true;
                if (s.activeNew)
                    hosts_.windows.activateTab(other);
            } else {
                toNewWindow = true;
            }
            break;
        case PressVerdict::Forget: presses_.forgetLeftPress(); break;
        case PressVerdict::NoPress: break;
        }
    }

    // A link for a new window, unless it belongs in this page.
    if (toNewWindow && !skipLinkCheck_ && !linkStaysInWindow(url, view_.currentAddress())) {
        if (CParavelView* opened = hosts_.windows.openFor(&view_)) {
            opened->inheritFrom(view_);
            opened->newWindows().skipNextLinkCheck();
            opened->popupChecks().openedForLink();
            opened->startLoading();
            presses_.forgetLeftPress();
            opened->browser()->navigate(url);
            cancel = true;
        }
    }
    skipLinkCheck_ = false;
    return cancel;
}

void NewWindows::refused(const QString& address)
{
    if (filterRefused_ && !address.isEmpty())
        hosts_.status.popupBlocked(address);
    filterRefused_ = false;
}

CWebBrowser2* NewWindows::openForPage()
{
    // Whatever the filters say, a page does not open windows on its own by the hundred.
    const bool clicked = presses_.takeClick();
    if (!clicked && !scriptWindows_.allow(hosts_.services.now(), hosts_.windows.windowCount(), hosts_.store.values().maxWins)) {
        const QString page = view_.currentAddress().isEmpty() ? pageText(kAPage) : view_.currentAddress();
        hosts_.status.showMessage(pageText(kRefusedWindows, scriptWindows_.refused()).arg(page));
        return nullptr;
    }
    filterRefused_ = !view_.popupChecks().allowsNewWindow(presses_);
    if (filterRefused_)
        return nullptr;
    CParavelView* opened = hosts_.windows.openFor(&view_);
    if (!opened)
        return nullptr;
    openedLast_ = opened;
    openedLastAt_ = hosts_.services.now();
    opened->inheritFrom(view_);
    opened->popupChecks().openedByPageOf(view_.popupChecks());
    opened->setClosing(false);
    opened->startLoading();
    opened->newWindows().skipNextLinkCheck();
    // A window the user asked for with a click (a link to a new window) comes to the front
    // with its tab, as the link's own page would have.
    if (clicked)
        opened->pageWindow()->setActivateOnCreate(true);
    return opened->browser();
}

}  // namespace page
