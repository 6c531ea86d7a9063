#pragma once

#include "frame/AddressTargets.h"
#include "frame/ClosedRing.h"
#include "frame/FrameTexts.h"
#include "frame/PageStatusSink.h"
#include "frame/PageSupport.h"
#include "frame/PageWindows.h"
#include "frame/TabStrip.h"
#include "frame/WindowProtection.h"
#include "filter/PageTargets.h"
#include "filter/PopupGate.h"
#include "page/ViewHosts.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiSubWindow;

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
class ClosedWindows;
class FilterPageTargets;
class PageWindowCloser;
class PageWindowOpener;
class ViewWindowHost;
class WindowActivation;

// The page windows of the main frame, as the frame, the page views and the filter commands
// see them. It puts the parts together and answers from them: the opener (with the reuse of
// blank windows), the closer with the recently-closed ring, the tab strip, the status sink,
// the pop-up gate, the activation and the password protection; the page views ask through
// the view window host.
class PageWindowList : public QObject,
                       public PageWindows,
                       public AddressTargets {
    Q_OBJECT
public:
    using BrowserFactory = std::function<page::CWebBrowser2*()>;
    using Clock = std::function<double()>;

    PageWindowList(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                   BrowserFactory browsers, Clock clock = {});
    ~PageWindowList() override;

    // The open-a-page-window operation; returns the window, or nullptr.
    CChildFrame* openWindow(const OpenRequest& request);
    // A batch of addresses (a favorites folder or a group): the first opens at once, the rest
    // through the pending-open list; `capped` batches stop at MaxWins addresses (0: no cap).
    void openBatch(const QStringList& addresses, bool capped);

    TabStrip& tabs() const { return *tabs_; }
    WindowProtection& protection() const { return *protection_; }
    PageStatusSink& status() const { return *status_; }
    filter::PopupGate& popups() const { return *popups_; }
    PageSupport& support() const { return *support_; }
    // The pages the filter commands act on.
    filter::PageTargets& filterTargets() const;
    const ClosedRing& closedRing() const;
    CChildFrame* activeWindow() const;
    QList<CChildFrame*> windowsInTabOrder() const;
    static QString addressOf(const CChildFrame* window);

    void activate(CChildFrame* window);
    void closeWindow(CChildFrame* window);
    void closeAllWindows(CChildFrame* except, bool ask, bool postClose);
    void undoClose(int slot = -1, bool inFront = false);
    void minimizeOrRestoreActive(bool minimize);
    // Page windows that exist now, shown or not (not those on their way out).
    int windowCount() const;

    // PageWindows
    void open(const OpenRequest& request) override { openWindow(request); }
    bool loadInActive(const QString& address) override;
    int count() const override;
    bool hasActive() const override { return activeWindow() != nullptr; }
    bool allShown() const override;
    QStringList addressesInTabOrder() const override;
    void setNextTabSuspended(bool suspended) override;
    bool activeIsProtected() const override;
    bool letInActive(const QString& password) override;
    bool activeIsMaximised() const override;
    void setActiveMaximised(bool maximised) override;
    bool anyLoading() const override;
    void advanceIconAnimation() override;
    void resetTabIcons() override;
    void closeAll() override;
    void reapplyDownloadControl() override;
    bool handleFrameMessage(int message, const QVariant& param) override;

    // AddressTargets (open and hasActive above)
    void load(const QString& address, bool newWindow) override;
    std::optional<TabPage> tabPage(int index) const override;
    void loadInTab(int index, const QString& address) override;
    int menuTab() const override;
    QWidget* tabBar() const override;
    int tabAt(const QPoint& at) const override;
    bool focusActivePage(bool backwards) override;

signals:
    // The page of a page window finished loading (never of a window on its way out or one the
    // pop-up filter refused): a visit, with the page's title then.
    void pageVisited(const QString& url, const QString& title);
    // The page of the last visit got a new title after it finished loading, still showing
    // the same address: the visit's title, no new visit.
    void pageRetitled(const QString& url, const QString& title);

private:
    CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    std::unique_ptr<PageSupport> support_;
    std::unique_ptr<PageStatusSink> status_;
    std::unique_ptr<filter::PopupGate> popups_;
    TabStrip* tabs_;
    std::unique_ptr<WindowProtection> protection_;
    WindowActivation* activation_;
    ClosedWindows* closed_;
    std::unique_ptr<ViewWindowHost> viewHost_;
    std::unique_ptr<FilterPageTargets> filterTargets_;
    page::ViewHosts hosts_;
    PageWindowOpener* opener_ = nullptr;
    PageWindowCloser* closer_;
};

}  // namespace frame
