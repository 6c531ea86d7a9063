/*
 * Answers the page views' requests about the other page windows, mostly by delegating to the
 * page-window list, the tab strip and the activation. Adding a tab is the one request that
 * combines all of them, in a fixed order.
 */
#include "frame/ViewWindowHost.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/FrameBars.h"
#include "frame/FrameEvents.h"
#include "frame/PageWindowList.h"
#include "frame/SystemButtons.h"
#include "frame/TabStrip.h"
#include "frame/WindowActivation.h"
#include "page/CParavelView.h"
#include "page/CWebBrowser2.h"
#include "settings/SettingsStore.h"

#include <QTimer>

namespace frame {

ViewWindowHost::ViewWindowHost(PageWindowList& pages, CMainFrame& frame, settings::SettingsStore& store,
                               TabStrip& tabs, WindowActivation& activation)
    : pages_(pages), frame_(frame), store_(store), tabs_(tabs), activation_(activation)
{
}

int ViewWindowHost::tabShowing(const QString& url, const page::CParavelView* except) const
{
    const QList<CChildFrame*> windows = pages_.windowsInTabOrder();
    for (int i = 0; i < windows.size(); ++i) {
        // The match is an exact comparison of location URLs; the index is the tab position, or -1
        // when no tab shows the URL.
        if (windows[i]->view() != except && windows[i]->view()->browser()->locationUrl() == url)
            return i;
    }
    return -1;
}

void ViewWindowHost::activateTab(int index)
{
    pages_.activate(tabs_.bar()->windowAt(index));
}

void ViewWindowHost::activate(page::CParavelView* view)
{
    pages_.activate(CChildFrame::of(view));
}

page::CParavelView* ViewWindowHost::openFor(page::CParavelView* source)
{
    CChildFrame* w = pages_.openWindow({OpenRequest::CreateOrReuse, OpenRequest::Blank, QString(), source, false});
    // When the list opens no window, there is no view.
    return w ? w->view() : nullptr;
}

void ViewWindowHost::addTabFor(page::CParavelView* view)
{
    CChildFrame* window = CChildFrame::of(view);
    // The window goes in front when it asked to be activated at creation or when ActiveNew is on.
    const bool toFront = window->activateOnCreate() || store_.values().activeNew;
    // The window is shown before its tab exists, so a background window leaves the active one in
    // front. The tab is then inserted with the same choice, so the highlighted tab matches the
    // window in front.
    activation_.show(window, toFront);
    window->setTabAdded();
    tabs_.insert(window, toFront);
    if (toFront)
        pages_.activate(window);
    // One more tab changes the fixed tab width, so the width is recomputed.
    frame_.post(WM_TABS_RELAYOUT, 1);
    tabs_.pagesChanged();
    frame_.bars()->systemButtons()->refreshSoon();
}

void ViewWindowHost::closeWindow(page::CParavelView* view)
{
    pages_.closeWindow(CChildFrame::of(view));
}

int ViewWindowHost::windowCount() const
{
    return pages_.windowCount();
}

void ViewWindowHost::postCommand(int id)
{
    // The command runs after the current event has been handled, never inside the view's call.
    QTimer::singleShot(0, &frame_, [frame = &frame_, id] { frame->runCommand(id); });
}

}  // namespace frame
