#pragma once

#include <QMdiSubWindow>
#include <QPointer>

namespace page {
class CParavelView;
}

namespace frame {

// One page window: an MDI child holding exactly one page view, and the per-window state the
// frame and the tab bar act on.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);

    page::CParavelView* view() const { return view_; }
    void setView(page::CParavelView* view);

    bool activateOnCreate = false;
    bool selectedByTab = false;
    int selectedTabIndex = -1;
    QString stickyName;
    QString pageTitle;
    bool locked = false;
    bool isProtected = false;
    QString password;  // in memory only
    int nextToActivate = -2;
    bool reused = false;
    bool navigationRequested = false;
    bool tabAdded = false;
    // The window gets its tab when its page first starts to load, which need not be in the
    // order the windows were opened: the place of the tab is decided by the opening.
    int openOrder = 0;
    bool nextTabAtOpen = false;
    // Per-window page settings inherited from the opener or the settings.
    int autoScrollSpeed = 1;
    bool autoScrollAfterDownload = false;
    QString webProxy;
    // The window this window's page opened last, and when (seconds on the host's clock).
    QPointer<CChildFrame> openedLast;
    double openedLastAt = 0;

    // The window went through its close once; a second close request changes nothing.
    bool isClosed() const { return closed_; }

signals:
    // Raised once per window, however many close requests reach it.
    void closing(CChildFrame* window);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    page::CParavelView* view_ = nullptr;
    bool closed_ = false;
};

}  // namespace frame
