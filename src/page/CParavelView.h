#pragma once

#include "command/CommandRouter.h"
#include "page/CFixedHtmlView.h"
#include "page/FirstPicture.h"
#include "page/NewWindows.h"
#include "page/PageDialogs.h"
#include "page/PageLoad.h"
#include "page/PageWindow.h"
#include "page/PopupChecks.h"
#include "page/ViewHosts.h"
#include "page/ViewRules.h"
#include "page/WebProxyRoute.h"
#include "ui/Prompter.h"

#include <QWidget>

#include <optional>

namespace settings {
struct Settings;
}

namespace page {

class FindBar;
class PageControls;
class PagePresses;

// The page view of one page window. It hosts the browser and is where its events arrive: it
// turns them into the window caption and tab, the address bar and the status bar, and hands
// the link handling and new windows (NewWindows), the checks of the pop-up filter
// (PopupChecks), the load state (PageLoad) and the page's dialogs (PageDialogs) to their
// parts.
class CParavelView : public CFixedHtmlView {
    Q_OBJECT
public:
    // Where the page is in loading: idle, loading (with a percentage), or finished while
    // nobody looked at it (its tab says so until the window is activated).
    using LoadState = page::LoadState;

    CParavelView(CWebBrowser2* browser, const ViewHosts& hosts, PageWindow& window);
    ~CParavelView() override;

    PageWindow* pageWindow() const { return &window_; }
    const command::CommandTable& commands() const { return commands_; }
    PageControls* controls() const { return controls_; }
    FindBar* findBar() const { return findBar_; }
    // Takes the download flags and scrolling of the window this one was opened from.
    void inheritFrom(const CParavelView& opener);

    // The creator's first navigation: 0 blank, 1 the start page, 2 the address (blank when
    // empty).
    void initialNavigation(int mode, const QString& address);
    // This window was opened for another view's page or link: what it inherits and how its
    // first navigation is judged.
    NewWindows& newWindows() { return newWindows_; }
    PopupChecks& popupChecks() { return popupChecks_; }
    const PopupChecks& popupChecks() const { return popupChecks_; }

    // A left or right button press inside the page, on the host's clock.
    void recordPress(Qt::MouseButton button, QPoint at);
    QString pressTag() const;

    // A dialog of this page (its own or the external object's), over this page only and one
    // at a time. A question waits for its answer: nothing when the page may not show one now
    // or went away meanwhile. A notice returns at once.
    std::optional<ui::PageAnswer> askForPage(const ui::PageQuestion& question) { return dialogs_.ask(question); }
    void showForPage(const ui::PageQuestion& notice) { dialogs_.show(notice); }

    // The window became active (or stopped being so).
    void setActive(bool active);
    bool active() const { return active_; }

    // The program's own navigation to an address (typed, a favorite, a command): through the
    // window's web proxy while it uses one. The address is kept as the current one as asked.
    void navigate(const QString& address);
    // The window's web proxy or translator (copied into windows opened from this one).
    WebProxyRoute& webProxy() { return webProxy_; }
    const WebProxyRoute& webProxy() const { return webProxy_; }
    // The current address once more through the web proxy; false when it needs no rewriting.
    bool navigateThroughWebProxy();

    // The address the page is at, or was asked to open.
    QString currentAddress() const { return currentAddress_; }
    void setCurrentAddress(const QString& address) { currentAddress_ = address; }

    LoadState loadState() const { return load_.state(); }
    bool loading() const { return load_.loading(); }
    int percent() const { return load_.percent(); }
    // True once a document of this view has finished loading and reached the screen.
    bool shown() const { return picture_.shown(); }
    // A navigation begins: loading at 0 %.
    void startLoading() { load_.start(); }
    bool justStarted() const { return load_.justStarted(); }
    void setIdle() { load_.setIdle(); }
    // The user stopped the page: it counts as finished and not looked at.
    void stopped();
    // Looking at a finished page makes it idle.
    void markSeen() { load_.markSeen(); }

    // The window is on its way out: the view handles no more events.
    bool closing() const { return closing_; }
    void setClosing(bool closing = true) { closing_ = closing; }
    // The pop-up gate refused the window's page.
    bool blocked() const { return popupChecks_.blocked(); }
    // The tab to activate when this window closes, or -1.
    int returnTab() const { return returnTab_; }
    void setReturnTab(int index) { returnTab_ = index; }
    void tabRemovedAt(int index);

    bool secure() const { return secure_; }
    bool backEnabled() const { return backEnabled_; }
    bool forwardEnabled() const { return forwardEnabled_; }
    bool autoFilter() const { return popupChecks_.autoFilter(); }
    void setAutoFilter(bool on) { popupChecks_.setAutoFilter(on); }
    void setTabImage(int image) { load_.setTabImage(image); }
    // The window this page opened last, and when (seconds on the host's clock).
    CParavelView* openedLast() const { return newWindows_.openedLast(); }
    double openedLastAt() const { return newWindows_.openedLastAt(); }

    // The window's own scrolling choice becomes the default (UseAutoScroll, AutoScrollAfterDL).
    void storeScrollChoice();

    static const char* const kStartPage;

protected:
    void onBeforeNavigate(const QString& url, bool hasPostData, bool* cancel) override;
    void onNavigateComplete(const QString& url) override;
    void onStatusText(const QString& text) override;
    void onProgress(int progress, int maximum) override;
    void onCommandState(int command, bool enabled) override;
    void onTitle(const QString& title) override;
    void onNewWindow(CWebBrowser2** browser, bool* cancel) override;
    void onDocumentComplete(const QString& url) override;
    bool onPageMouse(QMouseEvent* event, QWidget* target) override;
    bool refusesDrop(const QMimeData* data) const override;

private:
    const settings::Settings& settings() const;
    void updateTabImage();

    ViewHosts hosts_;
    PageWindow& window_;
    command::CommandTable commands_;
    StatusTextGate statusGate_;
    PageControls* controls_;
    PagePresses* presses_;
    FindBar* findBar_;
    bool active_ = false;
    PageDialogs dialogs_;
    PageLoad load_;
    PopupChecks popupChecks_;
    NewWindows newWindows_;
    bool blankStart_ = false;  // the window was opened on a blank page

    QString currentAddress_;
    bool closing_ = false;
    bool secure_ = false;
    bool backEnabled_ = false;
    bool forwardEnabled_ = false;
    int returnTab_ = -1;
    FirstPicture picture_;
    WebProxyRoute webProxy_;
};

}  // namespace page
