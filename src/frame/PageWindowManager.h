/*
 * Gathers the frame's page windows behind two interfaces on one QObject: it implements
 * PageWindows, which the frame calls, and page::PageHost, which the pages call back into. Opening
 * goes through openWindow, and open() only forwards to it. Tab operations, closing with the
 * recently-closed ring, pop-up matching, the status panes and activation all work on state kept in
 * this one object. The frame, settings store and prompter are held by reference, new browsers come
 * from the injected factory, and the time comes from the injected clock.
 */
#pragma once

#include "frame/ClosedRing.h"
#include "frame/CommandRouter.h"
#include "frame/FrameEvents.h"
#include "frame/PageWindows.h"
#include "page/AddressLists.h"
#include "page/PageHost.h"

#include <QObject>
#include <QPointer>

#include <functional>

// Forward declarations are enough here because the class names these types only through pointers
// or in signatures.
class QMdiSubWindow;
class QLabel;
class QMenu;
class QProgressBar;

namespace page {
class CWebBrowser2;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class CTabBarCtrl;

// The page windows of the main frame: opening (with the reuse of blank windows), their tabs,
// activation, closing with the recently-closed ring, and the window commands.
class PageWindowManager : public QObject, public PageWindows, public page::PageHost {
    Q_OBJECT
public:
    using BrowserFactory = std::function<page::CWebBrowser2*()>;
    using Clock = std::function<double()>;

    // The frame, store and prompter are kept as references, so each must outlive the manager. The
    // factory and clock are kept by value, and now() calls the clock each time.
    PageWindowManager(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                      BrowserFactory browsers, Clock clock = {});
    ~PageWindowManager() override;

    // The open-a-page-window operation; returns the window, or nullptr.
    CChildFrame* openWindow(const OpenRequest& request);

    CTabBarCtrl* tabBar() const { return tabs_; }
    CChildFrame* activeWindow() const;
    QList<CChildFrame*> windowsInTabOrder() const;
    const ClosedRing& closedRing() const { return ring_; }
    // Returns the stored index as it stands. It starts at -1, and setRightClickedTab stores any
    // value without checking it.
    int rightClickedTab() const { return menuTab_; }
    void setRightClickedTab(int index) { menuTab_ = index; }
    QString homePage() const;

    // Tab operations the commands and tests use.
    void selectTab(int index);
    void toggleLock(CChildFrame* window);
    void runClickAction(int index, int code);
    void closeAllWindows(CChildFrame* except, bool ask, bool postClose);
    void undoClose(int slot = -1);
    void relayoutTabs(bool width);
    void toggleProtection(CChildFrame* window);
    void editStickyName(CChildFrame* window);
    void minimizeOrRestoreActive(bool minimize);
    void stopWindow(CChildFrame* window);
    static QString addressOf(const CChildFrame* window);

    // PageWindows
    void open(const OpenRequest& request) override { openWindow(request); }
    bool loadInActive(const QString& address) override;
    int count() const override;
    // Worked out from activeWindow() on every call rather than stored, so it cannot drift from the
    // window actually in front.
    bool hasActive() const override { return activeWindow() != nullptr; }
    QStringList addressesInTabOrder() const override;
    // Only stores the flag, which holds until the next call.
    void setNextTabSuspended(bool suspended) override { nextTabSuspended_ = suspended; }
    bool activeIsProtected() const override;
    bool letInActive(const QString& password) override;
    bool activeIsMaximised() const override;
    void setActiveMaximised(bool maximised) override;
    bool anyLoading() const override;
    void advanceIconAnimation() override;
    void resetTabIcons() override;
    void closeAll() override;
    bool handleFrameMessage(int message, const QVariant& param) override;

    // PageHost
    const settings::Settings& settings() const override;
    // Asks the injected clock afresh on every call; nothing is cached.
    double now() const override { return clock_(); }
    CChildFrame* windowShowing(const QString& url, const CChildFrame* except) const override;
    void activate(CChildFrame* window) override;
    CChildFrame* openFor(page::CParavelView* source) override;
    void addTabFor(CChildFrame* window) override;
    void closeWindow(CChildFrame* window) override;
    bool blocksNavigation(page::CParavelView* view, const QString& url) override;
    bool popupListed(const QString& url) const override;
    void autoFilterDeciding(bool deciding) override;
    // The pop-up list changed: compile it again.
    void reloadPopupList();
    void showStatusText(const QString& text) override;
    void showProgress(int percent) override;
    void showAddress(const QString& address) override;
    void focusAddressBox() override;
    void showSecure(bool secure) override;
    void windowTextChanged(CChildFrame* window) override;
    void tabImageChanged(CChildFrame* window, int image) override;
    void pagesChanged() override;
    void keepHomePage() override;
    void fontSizeChosen(int index) override;
    void externalCall(page::CParavelView* view, const QString& method, const QStringList& arguments,
                      const QString& origin) override;
    ui::PageAnswer askForPage(QWidget* page, const ui::PageQuestion& question) override;
    void showForPage(QWidget* page, const ui::PageQuestion& notice, std::function<void(bool)> closed) override;
    void windowRefused(page::CParavelView* view, int refusedSoFar) override;
    int windowCount() const override;
    void inform(const QString& text) override;
    // allWindowsScroll_ is a plain flag that starts false and changes only through
    // setAllWindowsAutoScroll.
    bool allWindowsAutoScroll() const override { return allWindowsScroll_; }
    void setAllWindowsAutoScroll(bool on) { allWindowsScroll_ = on; }
    void postCommand(int id) override;
    void storeScrollChoice(bool autoScroll, bool afterDownload) override;
    std::optional<int> askRefreshInterval(int current) override;

    // A batch of addresses (a favorites folder or a group): the first opens at once, the rest
    // through the pending-open list; `capped` batches stop at MaxWins addresses (0: no cap).
    void openBatch(const QStringList& addresses, bool capped);

private:
    CChildFrame* reusableBlankWindow() const;
    QString browserStartPage() const;
    void showWindow(CChildFrame* window, bool activate);
    void onWindowClosing(CChildFrame* window);
    void onSubWindowActivated(QMdiSubWindow* window);
    void syncSelection();
    bool passwordGateFor(CChildFrame* window);
    void askToLetIn(const QPointer<CChildFrame>& window);
    void finishActivation(CChildFrame* window);
    // Tells each page whether it is on screen, so that only the pages a user sees render.
    void showOnlyPagesOnScreen();
    void rebuildUndoMenu();
    void applyTabStyle();
    // The system buttons follow the window count.
    void refreshSystemButtons();

    CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    BrowserFactory browsers_;
    Clock clock_;
    CTabBarCtrl* tabs_;
    QProgressBar* progress_;
    QLabel* securePane_;
    // Starts as nullptr, so code that uses it must allow for the time before it is set.
    QMenu* undoMenu_ = nullptr;
    ClosedRing ring_;
    page::PopupMatcher popups_;
    int tabsAdded_ = 0;
    int windowsOpened_ = 0;
    int protectedCount_ = 0;
    int menuTab_ = -1;
    int animationFrame_ = 0;
    bool nextTabSuspended_ = false;
    bool inTabSync_ = false;
    bool shuttingDown_ = false;
    bool backgroundShow_ = false;
    bool allWindowsScroll_ = false;
    // A QPointer reads as null once that window object is destroyed, instead of dangling.
    QPointer<CChildFrame> lastAcceptedProtected_;
    QString homePage_;
    QString rememberedPassword_;  // in memory only, for this session
    bool rememberPassword_ = false;
};

// An extern declaration, so one definition is shared by every file that includes this header.
extern const char* const kProtectedMinimize;  // string 779

}  // namespace frame
