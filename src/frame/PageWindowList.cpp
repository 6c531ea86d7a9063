#include "frame/PageWindowList.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/ClosedWindows.h"
#include "frame/FrameBars.h"
#include "frame/PageStatusSink.h"
#include "frame/PageSupport.h"
#include "frame/TabRules.h"
#include "frame/TabStrip.h"
#include "frame/WindowActivation.h"
#include "frame/WindowProtection.h"
#include "page/CParavelView.h"
#include "filter/PopupGate.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTimer>

namespace frame {


namespace {

// Set on a window whose close is posted, so that a second request posts nothing more.
const char* const kCloseQueued = "paravelCloseQueued";

}  // namespace

QString PageWindowList::addressOf(const CChildFrame* w)
{
    const page::CParavelView* v = w->view();
    const QString location = v->browser()->locationUrl();
    return location.isEmpty() ? v->currentAddress() : location;
}

PageWindowList::PageWindowList(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                               BrowserFactory browsers, Clock clock)
    : QObject(&frame),
      frame_(frame),
      store_(store),
      prompter_(prompter),
      browsers_(std::move(browsers)),
      support_(std::make_unique<PageSupport>(store, std::move(clock))),
      status_(std::make_unique<PageStatusSink>(frame)),
      popups_(std::make_unique<page::PopupGate>(store)),
      tabs_(new TabStrip(frame, store, prompter)),
      protection_(std::make_unique<WindowProtection>(prompter, *tabs_)),
      activation_(new WindowActivation(frame, *tabs_, *protection_)),
      closed_(new ClosedWindows(frame, [this](const QString& address) {
          openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, address, nullptr, false});
      }))
{
    tabs_->setCloser([this](CChildFrame* w) { closeWindow(w); });
    activation_->setBlankOpener(
        [this] { openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, QString(), nullptr, true}); });
    frame_.setActiveTables([this] {
        std::vector<const CommandTable*> tables;
        if (CChildFrame* w = activeWindow())
            tables.push_back(&w->view()->commands());
        return tables;
    });
    frame_.setPageWindows(this);
}

PageWindowList::~PageWindowList()
{
    if (frame_.pageWindows() == this)
        frame_.setPageWindows(nullptr);
}

// ---- opening -------------------------------------------------------------------------------

CChildFrame* PageWindowList::reusableBlankWindow() const
{
    for (CChildFrame* w : windowsInTabOrder()) {
        const QString address = addressOf(w);
        const QString shown = address.isEmpty() ? w->windowTitle() : address;
        if (!w->view()->loading() && shown == QLatin1String("about:blank"))
            return w;
    }
    return nullptr;
}

CChildFrame* PageWindowList::createWindow(const OpenRequest& request)
{
    const settings::Settings& s = store_.values();
    page::CWebBrowser2* browser = browsers_();
    if (!browser)
        return nullptr;
    auto* window = new CChildFrame(++windowsOpened_, s.nextTab && !nextTabSuspended_);
    window->setActivateOnCreate(request.activate);
    auto* view = new page::CParavelView(browser, {store_, prompter_, *this, *popups_, *status_, *tabs_, *support_}, *window);
    window->setView(view);
    browser->setZoom(page::zoomForFontIndex(s.defFontSize));
    activation_->addHidden(window);
    connect(window, &CChildFrame::closing, this, &PageWindowList::onWindowClosing);
    if (request.activate)
        activation_->show(window, true);
    return window;
}

CChildFrame* PageWindowList::openWindow(const OpenRequest& request)
{
    const settings::Settings& s = store_.values();
    auto* source = static_cast<page::CParavelView*>(const_cast<void*>(request.source));
    CChildFrame* target = nullptr;
    if (request.mode < OpenRequest::FreshAndNavigate) {
        page::CParavelView* last = source && s.filteBlank ? source->openedLast() : nullptr;
        // A window the pop-up list has refused is on its way out: never hand it out again.
        if (last && (last->closing() || last->blocked()))
            last = nullptr;
        if (last) {
            const QString address = last->browser()->locationUrl();
            const double elapsed = address.isEmpty() ? support_->now() - source->openedLastAt() : 1.0;
            if (address == QLatin1String("about:blank") || elapsed < 0.25) {
                target = CChildFrame::of(last);
                last->startLoading();
            }
        }
        if (!target) {
            target = reusableBlankWindow();
            if (target)
                target->markReused();
        }
    }
    const bool existing = target != nullptr;
    if (!target && !(target = createWindow(request)))
        return nullptr;
    page::CParavelView* view = target->view();
    if (!existing || !view->justStarted())
        view->setIdle();
    if (request.mode != OpenRequest::CreateOrReuse && request.kind == OpenRequest::Address)
        view->setCurrentAddress(request.address);

    if (existing && (tabs_->tabsAdded() == 0 || request.activate))
        activate(target);

    if (request.mode != OpenRequest::CreateOrReuse) {
        if (request.kind == OpenRequest::HomePage)
            view->browser()->navigate(support_->homePage());
        else
            view->initialNavigation(request.kind == OpenRequest::Address ? 2 : 0, request.address);
    }
    return target;
}

page::CParavelView* PageWindowList::openFor(page::CParavelView* source)
{
    CChildFrame* w = openWindow({OpenRequest::CreateOrReuse, OpenRequest::Blank, QString(), source, false});
    return w ? w->view() : nullptr;
}

void PageWindowList::openBatch(const QStringList& addresses, bool capped)
{
    const int cap = store_.values().maxWins;
    QStringList batch = addresses;
    if (capped && cap > 0 && batch.size() > cap)
        batch = batch.mid(0, cap);
    if (batch.isEmpty())
        return;
    // The batch keeps its order in the tab bar (the queued pages open the same way).
    nextTabSuspended_ = true;
    openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, batch.first(), nullptr, false});
    nextTabSuspended_ = false;
    frame_.queueOpen(batch.mid(1));
}

void PageWindowList::addTabFor(page::CParavelView* view)
{
    CChildFrame* window = CChildFrame::of(view);
    const bool toFront = window->activateOnCreate() || store_.values().activeNew;
    activation_->show(window, toFront);
    window->setTabAdded();
    tabs_->insert(window, toFront);
    if (toFront)
        activate(window);
    frame_.post(WM_TABS_RELAYOUT, 1);
    tabs_->pagesChanged();
    refreshSystemButtons();
}

void PageWindowList::refreshSystemButtons()
{
    // Once the window set has settled (a closing window is still the active one until then).
    QTimer::singleShot(0, &frame_, [bars = frame_.bars()] { bars->refreshSystemButtons(); });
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
    auto* w = qobject_cast<CChildFrame*>(frame_.mdiArea()->currentSubWindow());
    return w && w->isProtected();
}

bool PageWindowList::letInActive(const QString& password)
{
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

bool PageWindowList::allHaveLoaded() const
{
    for (QMdiSubWindow* sub : frame_.mdiArea()->subWindowList()) {
        auto* window = qobject_cast<CChildFrame*>(sub);
        if (window && window->view() && !window->view()->hasLoaded())
            return false;
    }
    return true;
}

bool PageWindowList::anyLoading() const
{
    for (CChildFrame* w : windowsInTabOrder()) {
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

// ---- what the page views ask ----------------------------------------------------------------

int PageWindowList::tabShowing(const QString& url, const page::CParavelView* except) const
{
    const QList<CChildFrame*> windows = windowsInTabOrder();
    for (int i = 0; i < windows.size(); ++i) {
        if (windows[i]->view() != except && windows[i]->view()->browser()->locationUrl() == url)
            return i;
    }
    return -1;
}

void PageWindowList::activateTab(int index)
{
    activate(tabs_->bar()->windowAt(index));
}

void PageWindowList::activate(page::CParavelView* view)
{
    activate(CChildFrame::of(view));
}

void PageWindowList::activate(CChildFrame* window)
{
    activation_->activate(window);
}

void PageWindowList::closeWindow(page::CParavelView* view)
{
    closeWindow(CChildFrame::of(view));
}

void PageWindowList::closeWindow(CChildFrame* window)
{
    if (!window || window->isClosed())
        return;
    const bool queued = window->view()->closing() && window->property(kCloseQueued).toBool();
    window->view()->setClosing();
    if (queued)
        return;  // a close is on its way already
    window->setProperty(kCloseQueued, true);
    QTimer::singleShot(0, window, &QWidget::close);
}

int PageWindowList::windowCount() const
{
    int n = 0;
    for (QMdiSubWindow* w : frame_.mdiArea()->subWindowList())
        n += qobject_cast<CChildFrame*>(w) && !static_cast<CChildFrame*>(w)->isClosed() ? 1 : 0;
    return n;
}

void PageWindowList::postCommand(int id)
{
    QTimer::singleShot(0, &frame_, [this, id] { frame_.runCommand(id); });
}

// ---- what the filter commands ask --------------------------------------------------------------

std::optional<filter::PageTargets::Target> PageWindowList::targetOf(CChildFrame* window) const
{
    if (!window)
        return std::nullopt;
    auto* self = const_cast<PageWindowList*>(this);
    return Target{addressOf(window), [self, guard = QPointer<CChildFrame>(window)] {
                      if (guard)
                          self->closeWindow(guard.data());
                  }};
}

std::optional<filter::PageTargets::Target> PageWindowList::activePage() const
{
    return targetOf(activeWindow());
}

std::optional<filter::PageTargets::Target> PageWindowList::menuTabPage() const
{
    return targetOf(tabs_->bar()->windowAt(tabs_->rightClickedTab()));
}

// ---- closing -------------------------------------------------------------------------------

void PageWindowList::onWindowClosing(CChildFrame* window)
{
    if (shuttingDown_)
        return;
    if (!window->tabAdded()) {
        activation_->keepActiveWhileClosing();  // a window never shown closes without a trace
        return;
    }
    const settings::Settings& s = store_.values();
    page::CParavelView* view = window->view();
    const bool wasActive = activeWindow() == window;
    const int index = tabs_->remove(window);
    if (index >= 0)
        view->tabRemovedAt(index);
    closed_->add(addressOf(window), window->windowTitle());
    frame_.post(WM_TABS_RELAYOUT, s.autoTab ? 1 : 0);
    frame_.post(WM_TABS_REFRESH_TIPS);
    tabs_->pagesChanged();
    protection_->closed(window);
    if (tabs_->count() == 0)
        status_->clear();
    refreshSystemButtons();

    if ((wasActive || view->returnTab() >= 0) && index >= 0) {
        const int next = tabAfterClose(index, tabs_->count(), view->returnTab(), s.activeNew, s.sequence);
        if (next >= 0)
            activate(tabs_->bar()->windowAt(next));
    }
}

void PageWindowList::closeAll()
{
    shuttingDown_ = true;
    activation_->shutDown();
    for (QMdiSubWindow* w : frame_.mdiArea()->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(w))
            child->view()->setClosing();
        w->close();
    }
}

void PageWindowList::closeAllWindows(CChildFrame* except, bool ask, bool postClose)
{
    if (ask && !prompter_.askYesNo(frameText(kExitQuestion)))
        return;
    const QList<CChildFrame*> windows = windowsInTabOrder();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CChildFrame* w = *it;
        if (w->locked() || w == except)
            continue;
        if (postClose) {
            if (w->view()->closing())
                continue;
            closeWindow(w);
        } else {
            w->view()->setClosing();
            w->close();
        }
    }
}

void PageWindowList::minimizeOrRestoreActive(bool minimize)
{
    activation_->minimizeOrRestore(minimize);
}

void PageWindowList::undoClose(int slot)
{
    closed_->undoClose(slot);
}



}  // namespace frame
