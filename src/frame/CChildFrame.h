#pragma once

#include "page/PageWindow.h"

#include <QMdiSubWindow>

namespace page {
class CParavelView;
}

namespace frame {

// One page window: an MDI child holding exactly one page view, and the per-window state the
// frame and the tab bar act on.
class CChildFrame : public QMdiSubWindow, public page::PageWindow {
    Q_OBJECT
public:
    // `openOrder` counts the windows opened so far; `nextTabAtOpen` is NextTab as it was then.
    explicit CChildFrame(int openOrder = 0, bool nextTabAtOpen = false, QWidget* parent = nullptr);

    // The window of a page view made by the page-window list.
    static CChildFrame* of(const page::CParavelView* view);

    page::CParavelView* view() const { return view_; }
    void setView(page::CParavelView* view);
    // The address the page is at: the browser's location, or the address it was asked to
    // open while it has none yet.
    QString address() const;

    // page::PageWindow
    bool locked() const override { return locked_; }
    bool isProtected() const override { return protected_; }
    bool tabAdded() const override { return tabAdded_; }
    bool activateOnCreate() const override { return activateOnCreate_; }
    void setActivateOnCreate(bool on) override { activateOnCreate_ = on; }
    QString pageTitle() const override { return pageTitle_; }
    void setPageTitle(const QString& title) override { pageTitle_ = title; }
    bool frameVisible() const override;

    void setLocked(bool locked) { locked_ = locked; }
    // The password lives in memory only.
    const QString& password() const { return password_; }
    void protect(const QString& password);
    void unprotect();
    QString stickyName() const { return stickyName_; }
    void setStickyName(const QString& name) { stickyName_ = name; }
    void setTabAdded() { tabAdded_ = true; }
    // The window's tab was clicked: its activation keeps that tab selected.
    bool selectedByTab() const { return selectedByTab_; }
    void setSelectedByTab(bool on) { selectedByTab_ = on; }
    // A blank window handed out again by the opening.
    bool reused() const { return reused_; }
    void markReused() { reused_ = true; }
    // The window gets its tab when its page first starts to load, which need not be in the
    // order the windows were opened: the place of the tab is decided by the opening.
    int openOrder() const { return openOrder_; }
    // The place in the tab order the window's tab takes when it is added (-1: the usual rules).
    int wantedTabIndex() const { return wantedTabIndex_; }
    void setWantedTabIndex(int index) { wantedTabIndex_ = index; }
    bool nextTabAtOpen() const { return nextTabAtOpen_; }

    // The window went through its close once; a second close request changes nothing.
    bool isClosed() const { return closed_; }

signals:
    // Raised once per window, however many close requests reach it.
    void closing(CChildFrame* window);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    page::CParavelView* view_ = nullptr;
    int openOrder_;
    bool nextTabAtOpen_;
    bool activateOnCreate_ = false;
    int wantedTabIndex_ = -1;
    bool selectedByTab_ = false;
    QString stickyName_;
    QString pageTitle_;
    bool locked_ = false;
    bool protected_ = false;
    QString password_;
    bool reused_ = false;
    bool tabAdded_ = false;
    bool closed_ = false;
};

}  // namespace frame
