#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiSubWindow;

namespace frame {

class CChildFrame;
class CMainFrame;
class TabStrip;
class WindowProtection;

// Showing and activating page windows in the client area: a window opened or shown in the
// background leaves the active one in front, a protected window asks its password before its
// page shows, the active view is told so, and only the pages on screen render.
class WindowActivation : public QObject {
    Q_OBJECT
public:
    WindowActivation(CMainFrame& frame, TabStrip& tabs, WindowProtection& protection);

    // When every window is protected and the password was wrong, a blank window opens.
    void setBlankOpener(std::function<void()> open) { openBlank_ = std::move(open); }

    CChildFrame* activeWindow() const;
    // Adds a new, hidden window to the client area.
    void addHidden(CChildFrame* window);
    void show(CChildFrame* window, bool activate);
    void activate(CChildFrame* window);
    // Minimises or restores the active window; not while any window is protected.
    void minimizeOrRestore(bool minimize);
    // A window that was never shown closes: the active window stays as it is.
    void keepActiveWhileClosing();
    // The frame is closing down: activations ask nothing any more.
    void shutDown() { shuttingDown_ = true; }
    // Tells each page whether it is on screen, so that only the pages a user sees render.
    void showOnlyPagesOnScreen();

private:
    void onSubWindowActivated(QMdiSubWindow* window);
    void askToLetIn(const QPointer<CChildFrame>& window);
    void finishActivation(CChildFrame* window);

    CMainFrame& frame_;
    TabStrip& tabs_;
    WindowProtection& protection_;
    std::function<void()> openBlank_;
    bool backgroundShow_ = false;
    bool shuttingDown_ = false;
};

}  // namespace frame
