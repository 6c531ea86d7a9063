#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace frame {

// How the page windows lie in the page area. Until the user asks for another arrangement
// (cascade, tile, or restoring a maximised window) every page window shows maximised, and a
// lone window always does. A window that is not maximised has a size of its own that a user
// can work with: new windows are cascaded within the page area, and a window that is
// minimised and restored comes back as it was, never as a bare title bar.
class WindowArrangement : public QObject {
    Q_OBJECT
public:
    explicit WindowArrangement(QMdiArea* area);

    // The user arranged the windows (cascade, tile, a restored maximised window).
    bool arranged() const { return arranged_; }

    // Shows a page window for the first time: placed in the cascade, then maximised unless
    // the user arranged the windows.
    void showNew(QMdiSubWindow* window);
    // The "Minimize" and "Restore" commands on one window. Restore brings a minimised window
    // back as it was before; a maximised one goes to its own size, and the windows count as
    // arranged from then on.
    void minimise(QMdiSubWindow* window);
    void restore(QMdiSubWindow* window);
    // "Cascade" and "Tile": every window that is not minimised gets its place.
    void cascade();
    void tile(bool horizontal);

private:
    void watch(QMdiSubWindow* window);
    void onActivated(QMdiSubWindow* window);
    void onStateChanged(QMdiSubWindow* window, Qt::WindowStates before, Qt::WindowStates now);
    QList<QMdiSubWindow*> shownWindows() const;
    int titleStep() const;

    QMdiArea* area_;
    bool arranged_ = false;
    int changing_ = 0;  // inside a change the program makes itself
    QPointer<QMdiSubWindow> activating_;  // the client area is activating this window
};

}  // namespace frame
