#include "frame/WindowActivation.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/TabStrip.h"
#include "frame/TileRules.h"
#include "frame/WindowArrangement.h"
#include "frame/WindowProtection.h"
#include "page/CParavelView.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTimer>

namespace frame {

WindowActivation::WindowActivation(CMainFrame& frame, TabStrip& tabs, WindowProtection& protection)
    : QObject(&frame), frame_(frame), tabs_(tabs), protection_(protection)
{
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, &WindowActivation::onSubWindowActivated);
}

CChildFrame* WindowActivation::activeWindow() const
{
    return qobject_cast<CChildFrame*>(frame_.mdiArea()->activeSubWindow());
}

void WindowActivation::addHidden(CChildFrame* window)
{
    // Adding a window to the client area can make it the active one; a window that is not
    // shown yet must leave the active window as it is.
    QMdiSubWindow* before = frame_.mdiArea()->activeSubWindow();
    backgroundShow_ = true;
    frame_.mdiArea()->addSubWindow(window);
    window->hide();
    if (before && frame_.mdiArea()->activeSubWindow() != before)
        frame_.mdiArea()->setActiveSubWindow(before);
    backgroundShow_ = false;
    connect(window, &QMdiSubWindow::windowStateChanged, this, &WindowActivation::showOnlyPagesOnScreen);
}

void WindowActivation::minimizeOrRestore(bool minimize)
{
    if (protection_.anyProtected())
        protection_.refuseMinimize();
    else if (CChildFrame* w = activeWindow())
        minimize ? frame_.arrangement()->minimise(w) : frame_.arrangement()->restore(w);
}

void WindowActivation::keepActiveWhileClosing()
{
    // The client area would otherwise hand the activation to another window as it goes.
    QPointer<QMdiSubWindow> keep = frame_.mdiArea()->activeSubWindow();
    backgroundShow_ = true;
    QTimer::singleShot(0, this, [this, keep] {
        backgroundShow_ = false;
        if (keep && frame_.mdiArea()->activeSubWindow() != keep)
            frame_.mdiArea()->setActiveSubWindow(keep);
    });
}

void WindowActivation::show(CChildFrame* window, bool activate)
{
    if (window->isVisible())
        return;
    // Showing a window in the client area would make it the active one; a window opened in
    // the background must leave the active window as it is.
    QMdiSubWindow* before = frame_.mdiArea()->activeSubWindow();
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    backgroundShow_ = !activate && before;
    frame_.arrangement()->showNew(window);
    backgroundShow_ = false;
    if (!activate && before && frame_.mdiArea()->activeSubWindow() != before)
        frame_.mdiArea()->setActiveSubWindow(before);
    // A window shown in the background stacks on top of its siblings: the active window goes
    // back in front, so the page seen is the active one, whose tab is the highlighted one.
    if (!activate && before && frame_.mdiArea()->activeSubWindow() == before)
        before->raise();
    showOnlyPagesOnScreen();
}

void WindowActivation::activate(CChildFrame* window)
{
    if (!window)
        return;
    show(window, true);
    frame_.mdiArea()->setActiveSubWindow(window);
    tabs_.showSelected(window);
}

void WindowActivation::onSubWindowActivated(QMdiSubWindow* sub)
{
    if (backgroundShow_)
        return;  // a background window being shown; the active one is put back at once
    showOnlyPagesOnScreen();
    auto* window = qobject_cast<CChildFrame*>(sub);
    for (CChildFrame* w : tabs_.windowsInOrder()) {
        if (w != window && w->view()->active())
            w->view()->setActive(false);
    }
    if (!window || shuttingDown_)
        return;
    page::CParavelView* view = window->view();
    if (view->closing())
        return;  // a window on its way out asks nothing
    if (window->isProtected() && !protection_.letInAlready(window) && !view->active()) {
        // The password question runs an event loop of its own, in which anything may close
        // the window; it is asked once the client area is done activating the window.
        view->hide();
        QTimer::singleShot(0, this, [this, guard = QPointer<CChildFrame>(window)] { askToLetIn(guard); });
        return;
    }
    finishActivation(window);
}

void WindowActivation::askToLetIn(const QPointer<CChildFrame>& window)
{
    if (!window || window->isClosed() || window->view()->closing())
        return;
    if (activeWindow() != window) {
        window->view()->show();  // another window came in front meanwhile
        return;
    }
    // Let in meanwhile, or the frame itself is coming back from minimised or hidden: its
    // restore (the boss key, the tray icon) asks for this window's password, once.
    if (protection_.letInAlready(window) || frame_.isMinimized() || !frame_.isVisible()) {
        window->view()->show();
        finishActivation(window);
        return;
    }
    const bool accepted = protection_.askToLetIn(window);
    if (!window || window->isClosed() || window->view()->closing())
        return;
    window->view()->show();
    if (accepted) {
        if (activeWindow() == window)
            finishActivation(window);
        return;
    }
    bool allProtected = true;
    for (CChildFrame* w : tabs_.windowsInOrder())
        allProtected = allProtected && w->isProtected();
    if (allProtected && openBlank_) {
        openBlank_();
        frame_.bars()->addressBox()->setFocus();
    } else {
        frame_.mdiArea()->activateNextSubWindow();
    }
}

void WindowActivation::showOnlyPagesOnScreen()
{
    // The current window stays current while another program has the focus.
    QMdiSubWindow* current = frame_.mdiArea()->currentSubWindow();
    if (!current)
        return;
    for (QMdiSubWindow* sub : frame_.mdiArea()->subWindowList()) {
        auto* window = qobject_cast<CChildFrame*>(sub);
        if (window && window->view())
            window->view()->browser()->setPageVisible(
                pageOnScreen(sub == current, current->isMaximized(), sub->isMinimized()));
    }
}

void WindowActivation::finishActivation(CChildFrame* window)
{
    if (!window->selectedByTab())
        tabs_.showSelected(window);
    window->setSelectedByTab(false);
    window->view()->setActive(true);
}

}  // namespace frame
