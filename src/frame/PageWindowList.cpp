/*
 * Builds the page-window parts in dependency order and routes the frame's and address bar's
 * requests to them, mostly by forwarding to a single part. The initializer list follows the
 * header's member order. protection_, activation_, viewHost_ and closer_ take parts made before
 * them, and hosts_ bundles the parts for the opener. The constructor body then wires the
 * callbacks: reopening closed pages, the blocked pop-up pane, tab-strip closes, blank windows and
 * the active command table. Each new page window gets its closing signal tied to the closer, and
 * its load and title signals are turned into pageVisited and pageRetitled.
 */
#include "frame/PageWindowList.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/ClosedWindows.h"
#include "frame/FilterPageTargets.h"
#include "frame/PageWindowCloser.h"
#include "frame/PageWindowOpener.h"
#include "frame/PageStatusSink.h"
#include "frame/PageSupport.h"
#include "frame/TabStrip.h"
#include "frame/ViewWindowHost.h"
#include "frame/WindowActivation.h"
#include "frame/WindowProtection.h"
#include "page/CParavelView.h"
#include "page/CWebBrowser2.h"
#include "page/PageControls.h"
#include "filter/PopupGate.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QMdiArea>

namespace frame {

QString PageWindowList::addressOf(const CChildFrame* w)
{
    return w->address();
}

PageWindowList::PageWindowList(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                               BrowserFactory browsers, Clock clock)
    : QObject(&frame),
      frame_(frame),
      store_(store),
      prompter_(prompter),
      support_(std::make_unique<PageSupport>(store, std::move(clock))),
      status_(std::make_unique<PageStatusSink>(frame)),
      popups_(std::make_unique<filter::PopupGate>(store)),
      tabs_(new TabStrip(frame, store, prompter)),
      protection_(std::make_unique<WindowProtection>(prompter, *tabs_)),
      activation_(new WindowActivation(frame, *tabs_, *protection_)),
      closed_(new ClosedWindows(frame, [this](const ClosedRing::Entry& entry, bool inFront) {
          // A closed page brought back in the background asks the opener to reuse a window.
          // Brought back in front, it gets a fresh, active window whose wanted tab index is the
          // tab the page had when it closed.
          if (!inFront) {
              openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, entry.address, nullptr, false});
              return;
          }
          // A window of its own, so that its tab can take the old place.
          if (CChildFrame* w = openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, entry.address, nullptr, true}))
              w->setWantedTabIndex(entry.tab);
      })),
      viewHost_(std::make_unique<ViewWindowHost>(*this, frame, store, *tabs_, *activation_)),
      filterTargets_(std::make_unique<FilterPageTargets>(*this)),
      hosts_({store_, prompter_, *viewHost_, *popups_, *status_, *tabs_, *support_}),
      closer_(new PageWindowCloser({frame, store, prompter, *tabs_, *activation_, *protection_, *closed_, *status_}, this))
{
    // A pop-up the filter kept back, opened all the same by the user: in front, past the
    // filter this once, and added to no list.
    status_->setPopupOpener([this](const QString& address) {
        openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, address, nullptr, true, true});
    });
    // The opener is created in the body, after closer_ exists. The first callback activates a
    // window, and the second wires up each new window the opener hands over.
    opener_ = new PageWindowOpener(
        {frame, store, hosts_, *tabs_, *activation_, *support_, std::move(browsers),
         [this](CChildFrame* w) { activate(w); },
         [this](CChildFrame* w) {
             // The connection is made once per window, so its close always reaches the closer's
             // bookkeeping.
             connect(w, &CChildFrame::closing, closer_, &PageWindowCloser::windowClosing);
             page::CWebBrowser2* browser = w->view()->browser();
             // The page last visited in the window: a title it gets afterwards (set by a
             // script, or reported late by the engine) is its title, not another visit.
             auto visited = std::make_shared<QString>();
             // visited is shared only by this window's two lambdas. It is cleared on every load
             // and refilled only for a counted visit, so a title that arrives after a refused or
             // closing load emits nothing.
             connect(browser, &page::CWebBrowser2::pageLoaded, w,
                     [this, w, visited](const QString& url, const QString& title) {
                         visited->clear();
                         if (w->view()->closing() || w->view()->blocked())
                             return;
                         *visited = url;
                         emit pageVisited(url, title);
                     });
             connect(browser, &page::CWebBrowser2::titleChange, w,
                     [this, w, browser, visited](const QString& title) {
                         // A retitle counts only while the engine is idle and still shows the
                         // visited address. For example, a title arriving during the next
                         // navigation, or after the location moved on, is dropped.
                         if (!visited->isEmpty() && !w->view()->closing() && !browser->busy() &&
                             browser->locationUrl() == *visited)
                             emit pageRetitled(*visited, title);
                     });
         }},
        this);
    // Closes from the tab strip go through closeWindow, so they are posted once like any other
    // close.
    tabs_->setCloser([this](CChildFrame* w) { closeWindow(w); });
    activation_->setBlankOpener(
        [this] { openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, QString(), nullptr, true}); });
    // The frame's command lookup sees the active view's table only. With no active window the list
    // is empty.
    frame_.setActiveTables([this] {
        std::vector<const command::CommandTable*> tables;
        if (CChildFrame* w = activeWindow())
            tables.push_back(&w->view()->commands());
        return tables;
    });
    frame_.setPageWindows(this);
    // Turning LockHomepage on takes the current start page as the one kept. Turning it off needs
    // nothing here, since homePage then reads the start page directly.
    store_.watch(&settings::Settings::lockHomepage, this, [this] {
        if (store_.values().lockHomepage)
            support_->relockHomePage();
    });
}

PageWindowList::~PageWindowList()
{
    // The frame's pointer is cleared only if it still names this list, so a list registered after
    // this one is left in place.
    if (frame_.pageWindows() == this)
        frame_.setPageWindows(nullptr);
}

// ---- opening -------------------------------------------------------------------------------

CChildFrame* PageWindowList::openWindow(const OpenRequest& request)
{
    return opener_->open(request);
}

void PageWindowList::openBatch(const QStringList& addresses, bool capped)
{
    opener_->openBatch(addresses, capped);
}

void PageWindowList::setNextTabSuspended(bool suspended)
{
    opener_->setNextTabSuspended(suspended);
}

// ---- what the frame asks ------------------------------------------------------------------

QList<CChildFrame*> PageWindowList::windowsInTabOrder() const
{
    return tabs_->windowsInOrder();
}

const ClosedRing& PageWindowList::closedRing() const
{
    return closed_->ring();
}

CChildFrame* PageWindowList::activeWindow() const
{
    return activation_->activeWindow();
}

bool PageWindowList::loadInActive(const QString& address)
{
    CChildFrame* w = activeWindow();
    // false means there is no active window; nothing is opened in that case.
    if (!w)
        return false;
    w->view()->navigate(address);
    return true;
}

int PageWindowList::count() const
{
    return tabs_->count();
}

QStringList PageWindowList::addressesInTabOrder() const
{
    QStringList out;
    for (CChildFrame* w : windowsInTabOrder())
        out << addressOf(w);
    return out;
}

// While the frame is hidden or minimised no page window counts as active; the one that was
// active then is still the one in front when the frame comes back, and guards it.
bool PageWindowList::activeIsProtected() const
{
    // This reads the MDI area's current subwindow rather than activeWindow.
    auto* w = qobject_cast<CChildFrame*>(frame_.mdiArea()->currentSubWindow());
    return w && w->isProtected();
}

bool PageWindowList::letInActive(const QString& password)
{
    // qobject_cast gives null when there is no current subwindow or it is not a page window.
    return protection_->letIn(qobject_cast<CChildFrame*>(frame_.mdiArea()->currentSubWindow()), password);
}

bool PageWindowList::activeIsMaximised() const
{
    CChildFrame* w = activeWindow();
    return w && w->isMaximized();
}

void PageWindowList::setActiveMaximised(bool maximised)
{
    if (CChildFrame* w = activeWindow())
        maximised ? w->showMaximized() : w->showNormal();
}

bool PageWindowList::allShown() const
{
    // Subwindows that are not page windows, or have no view, are passed over. A single view not
    // yet shown makes the answer false, and an empty area answers true.
    for (QMdiSubWindow* sub : frame_.mdiArea()->subWindowList()) {
        auto* window = qobject_cast<CChildFrame*>(sub);
        if (window && window->view() && !window->view()->shown())
            return false;
    }
    return true;
}

bool PageWindowList::anyLoading() const
{
    for (CChildFrame* w : windowsInTabOrder()) {
        // Only a percent strictly between 0 and 100 counts. A loading view at 0 or at 100 does not
        // keep the animation going.
        if (w->view()->loading() && w->view()->percent() > 0 && w->view()->percent() < 100)
            return true;
    }
    return false;
}

void PageWindowList::advanceIconAnimation()
{
    tabs_->advanceIconAnimation();
}

void PageWindowList::resetTabIcons()
{
    tabs_->resetIcon();
}

bool PageWindowList::handleFrameMessage(int message, const QVariant& param)
{
    return tabs_->handleFrameMessage(message, param);
}

// ---- what the address bar asks ------------------------------------------------------------

void PageWindowList::load(const QString& address, bool newWindow)
{
    // newWindow skips the active window. When there is no window to use, a CreateOrReuse blank
    // window is requested, and a null result navigates nothing.
    CChildFrame* w = newWindow ? nullptr : activeWindow();
    if (!w)
        w = openWindow({OpenRequest::CreateOrReuse, OpenRequest::Blank, QString(), nullptr, true});
    if (w && w->view())
        w->view()->navigate(address);
}

std::optional<AddressTargets::TabPage> PageWindowList::tabPage(int index) const
{
    const CChildFrame* w = tabs_->bar()->windowAt(index);
    // No window at that index means no page.
    if (!w)
        return std::nullopt;
    return TabPage{w->address(), w->view()->browser()->locationUrl(), w->pageTitle()};
}

void PageWindowList::loadInTab(int index, const QString& address)
{
    // An index with a window but no view does nothing. An index with no window opens the address
    // in a new window through load.
    CChildFrame* w = tabs_->bar()->windowAt(index);
    if (w && w->view())
        w->view()->navigate(address);
    else if (!w)
        load(address, true);
}

int PageWindowList::menuTab() const
{
    return tabs_->rightClickedTab();
}

QWidget* PageWindowList::tabBar() const
{
    return tabs_->bar();
}

int PageWindowList::tabAt(const QPoint& at) const
{
    return tabs_->bar()->tabAt(at);
}

// ---- activating and closing ---------------------------------------------------------------

int PageWindowList::windowCount() const
{
    int n = 0;
    // This counts page subwindows not yet closed, which can differ from count, since count asks
    // the tab strip.
    for (QMdiSubWindow* w : frame_.mdiArea()->subWindowList())
        n += qobject_cast<CChildFrame*>(w) && !static_cast<CChildFrame*>(w)->isClosed() ? 1 : 0;
    return n;
}

void PageWindowList::activate(CChildFrame* window)
{
    activation_->activate(window);
}

void PageWindowList::closeWindow(CChildFrame* window)
{
    closer_->close(window);
}

filter::PageTargets& PageWindowList::filterTargets() const
{
    return *filterTargets_;
}

// ---- closing -------------------------------------------------------------------------------

void PageWindowList::reapplyDownloadControl()
{
    // Only the active view's controls are applied again.
    if (CChildFrame* w = activeWindow())
        w->view()->controls()->apply();
}

void PageWindowList::closeAll()
{
    closer_->closeAll();
}

void PageWindowList::closeAllWindows(CChildFrame* except, bool ask, bool postClose)
{
    closer_->closeAllBut(except, ask, postClose);
}

void PageWindowList::minimizeOrRestoreActive(bool minimize)
{
    activation_->minimizeOrRestore(minimize);
}

bool PageWindowList::focusActivePage(bool backwards)
{
    CChildFrame* w = activeWindow();
    // false when there is no active window or it has no view; focus is then left where it is.
    if (!w || !w->view())
        return false;
    // The engine takes a focus that comes by Tab to the page's first element, by Shift+Tab to
    // its last.
    w->view()->browser()->widget()->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void PageWindowList::undoClose(int slot, bool inFront)
{
    // ClosedWindows reopens the page through the callback given in the constructor.
    closed_->undoClose(slot, inFront);
}

}  // namespace frame
