/*
 * Closes page windows and cleans up after each one. close posts a single QWidget::close through a
 * zero-delay timer and marks the window with a property, so a repeated request only sets the
 * view's closing flag again. When the window's closing signal reaches windowClosing, it removes
 * the tab, records the page in the closed ring, posts a tab relayout and a tooltip refresh, and
 * picks the next tab to activate. closeAll sets shuttingDown_ before closing anything, so the
 * windowClosing calls that follow skip all of this. closeAllBut walks the tabs and leaves locked
 * windows and the given exception open.
 */
#include "frame/PageWindowCloser.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/ClosedWindows.h"
#include "frame/FrameBars.h"
#include "frame/SystemButtons.h"
#include "frame/PageStatusSink.h"
#include "frame/TabRules.h"
#include "frame/TabStrip.h"
#include "frame/WindowActivation.h"
#include "frame/WindowProtection.h"
#include "page/CParavelView.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QMdiArea>
#include <QTimer>

namespace frame {

namespace {

// Set on a window whose close is posted, so that a second request posts nothing more.
const char* const kCloseQueued = "paravelCloseQueued";

}  // namespace

PageWindowCloser::PageWindowCloser(Parts parts, QObject* parent) : QObject(parent), parts_(parts) {}

void PageWindowCloser::close(CChildFrame* window)
{
    if (!window || window->isClosed())
        return;
    // queued is read before setClosing. It is true only when a close was already posted, and in
    // that case the flag is simply set again.
    const bool queued = window->view()->closing() && window->property(kCloseQueued).toBool();
    window->view()->setClosing();
    if (queued)
        return;  // a close is on its way already
    window->setProperty(kCloseQueued, true);
    QTimer::singleShot(0, window, &QWidget::close);
}

void PageWindowCloser::windowClosing(CChildFrame* window)
{
    if (shuttingDown_)
        return;
    if (!window->tabAdded()) {
        parts_.activation.keepActiveWhileClosing();  // a window never shown closes without a trace
        return;
    }
    const settings::Settings& s = parts_.store.values();
    page::CParavelView* view = window->view();
    const bool wasActive = parts_.activation.activeWindow() == window;
    TabStrip& tabs = parts_.tabs;
    // index is -1 for a window with no tab in the strip. No tab removal is reported and no next
    // tab is chosen, but the page still goes into the closed ring with that -1.
    const int index = tabs.remove(window);
    if (index >= 0)
        view->tabRemovedAt(index);
    parts_.closed.add(window->address(), window->windowTitle(), index);
    parts_.frame.post(WM_TABS_RELAYOUT, s.autoTab ? 1 : 0);
    parts_.frame.post(WM_TABS_REFRESH_TIPS);
    tabs.pagesChanged();
    parts_.protection.closed(window);
    if (tabs.count() == 0)
        parts_.status.clear();
    parts_.frame.bars()->systemButtons()->refreshSoon();

    // A successor is chosen only when the closed window was in front or has a return tab.
    // tabAfterClose weighs the tabs left, that return tab and the ActiveNew and Sequence settings,
    // and a negative result activates nothing.
    if ((wasActive || view->returnTab() >= 0) && index >= 0) {
        const int next = tabAfterClose(index, tabs.count(), view->returnTab(), s.activeNew, s.sequence);
        if (next >= 0)
            parts_.activation.activate(tabs.bar()->windowAt(next));
    }
}

void PageWindowCloser::closeAll()
{
    // This is set before the first close, so windowClosing returns at once for every window this
    // loop closes.
    shuttingDown_ = true;
    parts_.activation.shutDown();
    for (QMdiSubWindow* w : parts_.frame.mdiArea()->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(w))
            child->view()->setClosing();
        w->close();
    }
}

void PageWindowCloser::closeAllBut(CChildFrame* except, bool ask, bool postClose)
{
    if (ask && !parts_.prompter.askYesNo(frameText(kExitQuestion)))
        return;
    const QList<CChildFrame*> windows = parts_.tabs.windowsInOrder();
    // The copied list is walked from the last tab to the first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CChildFrame* w = *it;
        if (w->locked() || w == except)
            continue;
        if (postClose) {
            // A window that is already closing is skipped, so no second close is posted for it.
            if (w->view()->closing())
                continue;
            close(w);
        } else {
            // The close happens at once, and the closing flag is set first, as closeAll does.
            w->view()->setClosing();
            w->close();
        }
    }
}

}  // namespace frame
