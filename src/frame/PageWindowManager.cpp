/*
 * Keeps the page windows of the main frame's client area in step with a tab bar, a progress bar
 * and a secure-connection pane in the status bar, and answers the page views' requests through the
 * PageHost methods. Opening goes through openWindow, which may reuse a blank window, and addTabFor
 * later shows the window and inserts its tab. Tab clicks and client-area activation meet in
 * syncSelection, onSubWindowActivated and finishActivation, which can defer a password question
 * for protected windows. Work that must wait for the current event is posted to the frame as
 * WM_TABS_* and WM_TAB_* messages and handled in handleFrameMessage. The inTabSync_,
 * backgroundShow_ and shuttingDown_ flags stop the manager's own tab and activation changes from
 * echoing back into those handlers.
 */
#include "frame/PageWindowManager.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/TabImages.h"
#include "frame/TabRules.h"
#include "frame/TileRules.h"
#include "frame/WindowArrangement.h"
#include "page/CParavelView.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace frame {

// Shown by minimizeOrRestoreActive instead of minimising or restoring while any window is
// protected.
const char* const kProtectedMinimize = "Can't minimizing or restoring window because some windows are in protected.";

namespace {

// Set on a window whose close is posted, so that a second request posts nothing more.
const char* const kCloseQueued = "paravelCloseQueued";

// The default clock: seconds since the first call, from a monotonic timer started once on that
// call.
double steadySeconds()
{
    // Started inside a lambda so the timer is initialised on the first call only; later calls read
    // the same instance.
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(started.nsecsElapsed()) / 1e9;
}

}  // namespace

// Prefers the browser's live location and falls back to the view's currentAddress when the browser
// reports none, e.g. before the first navigation has committed.
QString PageWindowManager::addressOf(const CChildFrame* w)
{
    const page::CParavelView* v = w->view();
    const QString location = v->browser()->locationUrl();
    return location.isEmpty() ? v->currentAddress : location;
}


// Builds the tab bar, progress bar and secure pane and puts them into the frame's bars, then
// registers itself as the frame's page-window handler; the destructor undoes that registration
// only if it is still this object.
PageWindowManager::PageWindowManager(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                                     BrowserFactory browsers, Clock clock)
    : QObject(&frame),
      frame_(frame),
      store_(store),
      prompter_(prompter),
      browsers_(std::move(browsers)),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)),
      tabs_(new CTabBarCtrl),
      progress_(new QProgressBar),
      securePane_(new QLabel)
{
    frame_.bars()->band(cmd::TabBand)->addWidget(tabs_);
    progress_->setMaximumWidth(120);
    progress_->setRange(0, 100);
    progress_->hide();
    frame_.statusBar()->addPermanentWidget(progress_);
    // The secure pane: a padlock while the active page came over https.
    securePane_->setObjectName(QStringLiteral("SecurePane"));
    securePane_->setPixmap(tabImageIcon(4).pixmap(11, 9));
    securePane_->setToolTip(QStringLiteral("Secure connection (https)"));
    securePane_->hide();
    frame_.statusBar()->addPermanentWidget(securePane_);

    // Selection changes made by this class set inTabSync_ around the call; only user changes post
    // a sync, which runs after the tab bar has finished its own handling.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
        if (!inTabSync_)
            frame_.post(WM_TAB_SYNC_SELECTION);
    });
    connect(tabs_, &CTabBarCtrl::tabDropped, this, [this] {
        frame_.post(WM_TABS_REFRESH_TIPS);
        pagesChanged();
    });
    // which 0 picks allowDBC, 1 allowMC and any other value allowRC; the chosen setting is the
    // action code runClickAction switches on.
    connect(tabs_, &CTabBarCtrl::clickAction, this, [this](int index, int which) {
        const settings::Settings& s = settings();
        runClickAction(index, which == 0 ? s.allowDBC : which == 1 ? s.allowMC : s.allowRC);
    });
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, &PageWindowManager::onSubWindowActivated);

    if (QMenu* undo = frame_.menus()->findMenu(cmd::MenuId::UndoClose))
        undoMenu_ = undo;


    // Captured once here; keepHomePage writes it back to the registry if another program changed
    // it while LockHomepage is on.
    homePage_ = browserStartPage();  // the home page this run knows, which LockHomepage keeps
    applyTabStyle();
    reloadPopupList();
    // The frame asks for the command tables at command time, so the active window's view commands
    // follow whichever window is active then; with no active window the list is empty.
    frame_.setActiveTables([this] {
        std::vector<const CommandTable*> tables;
        if (CChildFrame* w = activeWindow())
            tables.push_back(&w->view()->commands());
        return tables;
    });
    frame_.setPageWindows(this);
}

PageWindowManager::~PageWindowManager()
{
    if (frame_.pageWindows() == this)
        frame_.setPageWindows(nullptr);
}

const settings::Settings& PageWindowManager::settings() const
{
    return store_.values();
}

QString PageWindowManager::browserStartPage() const
{
    // An absent value and an empty string both fall back to about:blank.
    const auto page = store_.registry().readString(platform::Registry::Root::CurrentUser, settings::kBrowserMainKey,
                                          QStringLiteral("Start Page"));
    return page && !page->isEmpty() ? *page : QStringLiteral("about:blank");
}

QString PageWindowManager::homePage() const
{
    return settings().lockHomepage ? homePage_ : browserStartPage();
}

void PageWindowManager::keepHomePage()
{
    using Root = platform::Registry::Root;
    // Writes only when the registry value differs, so an unchanged home page costs no registry
    // write.
    if (settings().lockHomepage && browserStartPage() != homePage_) {
        store_.registry().createKey(Root::CurrentUser, settings::kBrowserMainKey);
        store_.registry().writeString(Root::CurrentUser, settings::kBrowserMainKey, QStringLiteral("Start Page"), homePage_);
    }
}

// ---- opening -------------------------------------------------------------------------------

CChildFrame* PageWindowManager::reusableBlankWindow() const
{
    // Returns the first tab-order window that is not loading (percent below zero) and shows
    // about:blank, either by address or, with no address, by its title.
    for (CChildFrame* w : windowsInTabOrder()) {
        const QString address = addressOf(w);
        const QString shown = address.isEmpty() ? w->windowTitle() : address;
        if (w->view()->percent < 0 && shown == QLatin1String("about:blank"))
            return w;
    }
    return nullptr;
}

// Chooses a target window (a reused one or a new one), copies per-window settings, then navigates
// unless the mode is CreateOrReuse; returns null only when the browser factory gives no browser.
CChildFrame* PageWindowManager::openWindow(const OpenRequest& request)
{
    const settings::Settings& s = settings();
    auto* source = static_cast<page::CParavelView*>(const_cast<void*>(request.source));
    CChildFrame* target = nullptr;
    // Reuse is considered only for modes below FreshAndNavigate.
    if (request.mode < OpenRequest::FreshAndNavigate) {
        // The window the source page opened last is reused only when filteBlank is on and a source
        // is given.
        CChildFrame* last = source && s.filteBlank ? source->window()->openedLast.data() : nullptr;
        // A window the pop-up list has refused is on its way out: never hand it out again.
        if (last && (last->view()->closing || last->view()->blocked))
            last = nullptr;
        if (last) {
            const QString address = last->view()->browser()->locationUrl();
            // With a non-empty address elapsed is forced to 1.0, so only about:blank qualifies;
            // with no address yet, e.g. opened at 10.0 and now 10.1, elapsed is 0.1 and the window
            // is taken.
            const double elapsed = address.isEmpty() ? now() - source->window()->openedLastAt : 1.0;
            if (address == QLatin1String("about:blank") || elapsed < 0.25) {
                target = last;
                // Percent 0 marks the taken window; the check below keeps it at 0 instead of
                // resetting it to -1.
                target->view()->percent = 0;
            }
        }
        if (!target) {
            target = reusableBlankWindow();
            if (target)
                target->reused = true;
        }
    }
    const bool existing = target != nullptr;
    if (!target) {
        page::CWebBrowser2* browser = browsers_();
        if (!browser)
            return nullptr;
        target = new CChildFrame;
        target->activateOnCreate = request.activate;
        // openOrder counts every window created in this run; keepOpeningOrder uses it to place
        // tabs when new tabs do not go next to the selected one.
        target->openOrder = ++windowsOpened_;
        // Decided at creation, so suspending next-tab placement later does not move a window
        // already created.
        target->nextTabAtOpen = s.nextTab && !nextTabSuspended_;
        auto* view = new page::CParavelView(browser, *this, target);
        target->setView(view);
        browser->setZoom(page::zoomForFontIndex(s.defFontSize));
        // Adding a window to the client area can make it the active one; a window that is
        // not shown yet must leave the active window as it is.
        QMdiSubWindow* before = frame_.mdiArea()->activeSubWindow();
        // Keeps onSubWindowActivated from treating the activation that addSubWindow may cause as a
        // real one.
        backgroundShow_ = true;
        frame_.mdiArea()->addSubWindow(target);
        // Kept hidden until showWindow or addTabFor shows it.
        target->hide();
        if (before && frame_.mdiArea()->activeSubWindow() != before)
            frame_.mdiArea()->setActiveSubWindow(before);
        backgroundShow_ = false;
        connect(target, &CChildFrame::closing, this, &PageWindowManager::onWindowClosing);
        connect(target, &QMdiSubWindow::windowStateChanged, this, &PageWindowManager::showOnlyPagesOnScreen);
        if (request.activate)
            showWindow(target, true);
    }
    page::CParavelView* view = target->view();
    target->navigationRequested = true;
    // An existing window kept at percent 0 above stays 0; every other target, new ones included,
    // starts at -1.
    if (view->percent != 0 || !existing)
        view->percent = -1;

    // A page-opened window inherits its opener's proxy and auto-scroll settings; others take the
    // stored defaults.
    if (source) {
        target->webProxy = source->window()->webProxy;
        target->autoScrollSpeed = source->window()->autoScrollSpeed;
        target->autoScrollAfterDownload = source->window()->autoScrollAfterDownload;
    } else {
        target->autoScrollSpeed = s.srSpeed;
        target->autoScrollAfterDownload = s.autoScrollAfterDL;
    }
    if (request.mode != OpenRequest::CreateOrReuse && request.kind == OpenRequest::Address)
        view->currentAddress = request.address;

    // An existing window is brought forward when no tab has been added yet in this run, or when
    // the request asks for activation.
    if (existing && (tabsAdded_ == 0 || request.activate))
        activate(target);

    if (request.mode != OpenRequest::CreateOrReuse) {
        if (request.kind == OpenRequest::HomePage)
            view->browser()->navigate(homePage());
        else
            view->initialNavigation(request.kind == OpenRequest::Address ? 2 : 0, request.address);
        // For navigating requests this runs after the copy above, so the default proxy replaces
        // any inherited one.
        target->webProxy = s.defaultWebProxy;
    }
    return target;
}

CChildFrame* PageWindowManager::openFor(page::CParavelView* source)
{
    // Takes or creates a window for a page without navigating it or activating it.
    return openWindow({OpenRequest::CreateOrReuse, OpenRequest::Blank, QString(), source, false});
}

void PageWindowManager::showWindow(CChildFrame* window, bool activate)
{
    // Showing happens once; later calls for a visible window do nothing, not even the
    // page-visibility update.
    if (window->isVisible())
        return;
    // Showing a window in the client area would make it the active one; a window opened in
    // the background must leave the active window as it is.
    QMdiSubWindow* before = frame_.mdiArea()->activeSubWindow();
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // Set only for a background show with an active window to protect; with none there is nothing
    // to put back.
    backgroundShow_ = !activate && before;
    frame_.arrangement()->showNew(window);
    backgroundShow_ = false;
    if (!activate && before && frame_.mdiArea()->activeSubWindow() != before)
        frame_.mdiArea()->setActiveSubWindow(before);
    // A window shown in the background stacks on top of its siblings: the active window goes
    // back in front, so the page seen is the active one, whose tab is the highlighted one.
    if (!activate && before && frame_.mdiArea()->activeSubWindow() == before)
        before->raise();
    // The visible set may have changed, so each page's on-screen state is recomputed.
    showOnlyPagesOnScreen();
}

void PageWindowManager::addTabFor(CChildFrame* window)
{
    const settings::Settings& s = settings();
    // Either the request or the activeNew setting brings the new tab to the front.
    const bool toFront = window->activateOnCreate || s.activeNew;
    showWindow(window, toFront);
    window->tabAdded = true;
    const int selected = tabs_->currentIndex();
    // tabsAdded_ is read before the increment below, so the first tab of the run sees 0.
    int position = tabInsertPosition(window->nextTabAtOpen, selected, true, 0, tabsAdded_, tabs_->count());
    if (!window->nextTabAtOpen) {
        std::vector<int> orders;
        for (int i = 0; i < tabs_->count(); ++i)
            orders.push_back(tabs_->windowAt(i) ? tabs_->windowAt(i)->openOrder : 0);
        // The position is clamped to the tab count before placing by opening order; windows
        // without a tab entry count as order 0.
        position = keepOpeningOrder(std::min(position, tabs_->count()), orders, window->openOrder);
    }
    ++tabsAdded_;
    const QString text = windowText(window->stickyName, window->pageTitle.isEmpty() ? QStringLiteral("about:blank")
                                                                                    : window->pageTitle);
    inTabSync_ = true;
    // inTabSync_ is set around the insert and selection fix so neither posts
    // WM_TAB_SYNC_SELECTION.
    const int index = tabs_->insertWindowTab(position, window, ui::menuText(tabText(text, s.tabSize)));
    tabs_->setTabToolTip(index, ui::plainToolTip(text));
    window->view()->tabImage = 0;
    if (!toFront && selected >= 0)
        tabs_->setCurrentIndex(selected >= position ? selected + 1 : selected);  // the selection stays put
    inTabSync_ = false;
    if (toFront)
        activate(window);
    frame_.post(WM_TABS_RELAYOUT, 1);
    pagesChanged();
    refreshSystemButtons();
}

// Posted with the frame as context, so the refresh is dropped if the frame is gone before the
// event loop runs it.
void PageWindowManager::refreshSystemButtons()
{
    // Once the window set has settled (a closing window is still the active one until then).
    QTimer::singleShot(0, &frame_, [bars = frame_.bars()] { bars->refreshSystemButtons(); });
}

// ---- the rest of PageWindows -----------------------------------------------------------------

QList<CChildFrame*> PageWindowManager::windowsInTabOrder() const
{
    // The tab bar holds the order, so windows without a tab (never added or already removed) are
    // not listed.
    QList<CChildFrame*> out;
    for (int i = 0; i < tabs_->count(); ++i)
        out << tabs_->windowAt(i);
    return out;
}

CChildFrame* PageWindowManager::activeWindow() const
{
    return qobject_cast<CChildFrame*>(frame_.mdiArea()->activeSubWindow());
}

bool PageWindowManager::loadInActive(const QString& address)
{
    CChildFrame* w = activeWindow();
    if (!w)
        return false;
    w->view()->browser()->navigate(address);
    return true;
}

// Counts tabs; windowCount counts open child windows, tabbed or not.
int PageWindowManager::count() const
{
    return tabs_->count();
}

QStringList PageWindowManager::addressesInTabOrder() const
{
    QStringList out;
    for (CChildFrame* w : windowsInTabOrder())
        out << addressOf(w);
    return out;
}

// While the frame is hidden or minimised no page window counts as active; the one that was
// active then is still the one in front when the frame comes back, and guards it.
bool PageWindowManager::activeIsProtected() const
{
    auto* w = qobject_cast<CChildFrame*>(frame_.mdiArea()->currentSubWindow());
    return w && w->isProtected;
}

bool PageWindowManager::letInActive(const QString& password)
{
    // A right password marks the window as let in, so onSubWindowActivated will not ask for it
    // again.
    auto* w = qobject_cast<CChildFrame*>(frame_.mdiArea()->currentSubWindow());
    if (!w || w->password != password)
        return false;
    lastAcceptedProtected_ = w;
    return true;
}

bool PageWindowManager::activeIsMaximised() const
{
    CChildFrame* w = activeWindow();
    return w && w->isMaximized();
}

void PageWindowManager::setActiveMaximised(bool maximised)
{
    if (CChildFrame* w = activeWindow())
        maximised ? w->showMaximized() : w->showNormal();
}

bool PageWindowManager::anyLoading() const
{
    for (CChildFrame* w : windowsInTabOrder()) {
        const int p = w->view()->percent;
        if (p > 0 && p < 100)
            return true;
    }
    return false;
}

void PageWindowManager::advanceIconAnimation()
{
    // Frames cycle modulo kAnimationFrames: after the last frame the index goes back to 0.
    frame_.setWindowIcon(animationFrame(animationFrame_));
    animationFrame_ = (animationFrame_ + 1) % kAnimationFrames;
}

void PageWindowManager::resetTabIcons()
{
    animationFrame_ = 0;
    frame_.setWindowIcon(QApplication::windowIcon());
}

void PageWindowManager::closeAll()
{
    // From here on onWindowClosing and onSubWindowActivated do nothing, so closing every window
    // causes no tab reselection or password question.
    shuttingDown_ = true;
    for (QMdiSubWindow* w : frame_.mdiArea()->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(w))
            child->view()->closing = true;
        w->close();
    }
}

// Returns true for the four messages handled here and false for any other, which the frame handles
// itself.
bool PageWindowManager::handleFrameMessage(int message, const QVariant& param)
{
    switch (message) {
    // A parameter of 1 also recomputes the automatic tab width; 0 only relays out the rows.
    case WM_TABS_RELAYOUT: relayoutTabs(param.toInt() == 1); return true;
    case WM_TABS_REFRESH_TIPS:
        // Windows already closing keep their old tool tip.
        for (int i = tabs_->count() - 1; i >= 0; --i) {
            CChildFrame* w = tabs_->windowAt(i);
            if (w && !w->view()->closing)
                tabs_->setTabToolTip(i, ui::plainToolTip(w->windowTitle()));
        }
        return true;
    case WM_TAB_ACTIVATE:
        // The window travels as an integer; it is activated only if the tab bar still has a tab
        // for it when the message arrives.
        if (auto* w = reinterpret_cast<CChildFrame*>(param.value<quintptr>()); w && tabs_->findWindow(w) >= 0)
            frame_.mdiArea()->setActiveSubWindow(w);
        return true;
    case WM_TAB_SYNC_SELECTION: syncSelection(); return true;
    default: return false;
    }
}

// ---- PageHost --------------------------------------------------------------------------------

CChildFrame* PageWindowManager::windowShowing(const QString& url, const CChildFrame* except) const
{
    // Returns the first window in tab order, other than except, whose browser location equals url
    // exactly.
    for (CChildFrame* w : windowsInTabOrder()) {
        if (w != except && w->view()->browser()->locationUrl() == url)
            return w;
    }
    return nullptr;
}

void PageWindowManager::activate(CChildFrame* window)
{
    // A null window is ignored, so callers can pass windowAt results directly.
    if (!window)
        return;
    showWindow(window, true);
    frame_.mdiArea()->setActiveSubWindow(window);
    const int index = tabs_->findWindow(window);
    if (index >= 0 && tabs_->currentIndex() != index) {
        inTabSync_ = true;
        tabs_->setCurrentIndex(index);
        inTabSync_ = false;
    }
}

void PageWindowManager::closeWindow(CChildFrame* window)
{
    if (!window || window->isClosed())
        return;
    // Only a window both marked closing and carrying the flag counts as queued; a window marked
    // closing elsewhere still gets one close posted.
    const bool queued = window->view()->closing && window->property(kCloseQueued).toBool();
    window->view()->closing = true;
    if (queued)
        return;  // a close is on its way already
    window->setProperty(kCloseQueued, true);
    // Posted with the window as context, so the close is dropped if the window is destroyed first;
    // two calls post one close.
    QTimer::singleShot(0, window, &QWidget::close);
}

void PageWindowManager::reloadPopupList()
{
    // Recompiles the pop-up list from settings; call it after the popups setting changes.
    popups_.compile(settings().popups);
}

bool PageWindowManager::popupListed(const QString& url) const
{
    return settings().enablePop && !url.isEmpty() && url != QLatin1String("about:blank") && popups_.listed(url);
}

void PageWindowManager::autoFilterDeciding(bool deciding)
{
    // Written at once rather than on the next save, so the stored value follows each decision.
    store_.values().inAutoFilter = deciding;
    store_.writeKey("InAutoFilter");
}

// Returns true when url must not load in view, recording why on the view; empty and about:blank
// addresses are never blocked.
bool PageWindowManager::blocksNavigation(page::CParavelView* view, const QString& url)
{
    const settings::Settings& s = settings();
    if (url.isEmpty() || url == QLatin1String("about:blank"))
        return false;
    // The pop-up list, for every navigation of every window.
    if (s.enablePop) {
        // A listed address marks the view blocked and not loading and stops any further checks.
        if (popups_.listed(url)) {
            view->blocked = true;
            view->blockedAddress = url;
            view->percent = -1;
            return true;
        }
        // A pop-up check that passes sets the view to percent 0.
        view->percent = 0;
    }
    // The duplicate filter, for the first navigation of a window a page opened.
    if (s.enableDupFilter && view->duplicateChecks > 0 && !view->blocked && view->openedByPage) {
        --view->duplicateChecks;
        const QList<CChildFrame*> windows = windowsInTabOrder();
        for (int i = 0; i < windows.size(); ++i) {
            if (windows[i] == view->window() || windows[i]->view()->browser()->locationUrl() != url)
                continue;
            view->blocked = true;
            view->blockedAddress = url;
            // returnTab records the duplicate's tab index, which onWindowClosing uses to choose
            // the tab to show after this window goes.
            view->returnTab = i;
            view->percent = -1;
            view->duplicateChecks = 0;
            // When the duplicate is brought forward now, returnTab is cleared so closing this
            // window does not activate it a second time.
            if (view->bringToFront && (s.activeNew || view->window()->activateOnCreate)) {
                activate(windows[i]);
                view->returnTab = -1;
            }
            return true;
        }
        view->percent = 0;
    }
    return false;
}

void PageWindowManager::showStatusText(const QString& text)
{
    frame_.statusBar()->showMessage(text);
}

void PageWindowManager::showProgress(int percent)
{
    // A negative percent hides the bar; zero and up show it with that value.
    progress_->setVisible(percent >= 0);
    if (percent >= 0)
        progress_->setValue(percent);
}

void PageWindowManager::showAddress(const QString& address)
{
    frame_.bars()->showAddress(address);
}

void PageWindowManager::focusAddressBox()
{
    // Focus moves only when the box does not have it already.
    if (!frame_.bars()->addressBox()->hasFocus())  // what is being typed there stays as it is
        frame_.bars()->focusAddressBox();
}

void PageWindowManager::showSecure(bool secure)
{
    securePane_->setVisible(secure);
}

void PageWindowManager::windowTextChanged(CChildFrame* window)
{
    // The title combines the sticky name with the page title; the tab text is shortened to the
    // tabSize setting, the tool tip keeps the full text.
    const QString text = windowText(window->stickyName, window->pageTitle);
    window->setWindowTitle(text);
    const int index = tabs_->findWindow(window);
    if (index >= 0) {
        tabs_->setTabText(index, ui::menuText(tabText(text, settings().tabSize)));
        tabs_->setTabToolTip(index, ui::plainToolTip(text));
    }
    // With automatic tab widths off, tab widths follow their text, so a title change needs a
    // relayout; parameter 0 leaves the width alone.
    if (!settings().autoTab)
        frame_.post(WM_TABS_RELAYOUT, 0);
}

void PageWindowManager::tabImageChanged(CChildFrame* window, int image)
{
    const int index = tabs_->findWindow(window);
    if (index < 0)
        return;
    const int old = tabs_->image(index);
    tabs_->setImage(index, image);
    // A relayout is needed only when the image appears or disappears (crosses between negative and
    // non-negative) and fbTab is on.
    if ((old < 0) != (image < 0) && settings().fbTab)
        frame_.post(WM_TABS_RELAYOUT, 0);
}

void PageWindowManager::pagesChanged()
{
    frame_.markPagesChanged();
}

void PageWindowManager::fontSizeChosen(int index)
{
    store_.values().defFontSize = index;
}

void PageWindowManager::externalCall(page::CParavelView* view, const QString& method, const QStringList&,
                                      const QString& origin)
{
    // Favorites and the proxy list are not part of this build yet: say so rather than pretend.
    // The page asks, so the page's own dialog says it: one at a time, over that page only.
    QString text;
    // addFavorite matches in any letter case, addProxy only exactly; any other method is ignored
    // without a message.
    if (method.compare(QLatin1String("addFavorite"), Qt::CaseInsensitive) == 0)
        text = QStringLiteral("Adding a favorite from a page is not available yet.");
    else if (method == QLatin1String("addProxy"))
        text = QStringLiteral("Adding a proxy from a page is not available yet.");
    if (!text.isEmpty())
        view->showForPage({ui::PageQuestion::Notice, origin, text, {}, false});
}

ui::PageAnswer PageWindowManager::askForPage(QWidget* page, const ui::PageQuestion& question)
{
    return prompter_.askForPage(page, question);
}

void PageWindowManager::showForPage(QWidget* page, const ui::PageQuestion& notice, std::function<void(bool)> closed)
{
    prompter_.showForPage(page, notice, std::move(closed));
}

void PageWindowManager::windowRefused(page::CParavelView* view, int refusedSoFar)
{
    // The status line names the opener by currentAddress, or "a page" when it has none.
    const QString page = view->currentAddress.isEmpty() ? QStringLiteral("a page") : view->currentAddress;
    frame_.statusBar()->showMessage(
        QStringLiteral("Refused %1 window(s) that %2 opened without a click").arg(refusedSoFar).arg(page));
}

int PageWindowManager::windowCount() const
{
    int n = 0;
    for (QMdiSubWindow* w : frame_.mdiArea()->subWindowList())
        n += qobject_cast<CChildFrame*>(w) && !static_cast<CChildFrame*>(w)->isClosed() ? 1 : 0;
    return n;
}

void PageWindowManager::inform(const QString& text)
{
    prompter_.inform(text);
}

void PageWindowManager::postCommand(int id)
{
    // Deferred so the command runs after the caller's current event has been handled.
    QTimer::singleShot(0, &frame_, [this, id] { frame_.runCommand(id); });
}

void PageWindowManager::storeScrollChoice(bool autoScroll, bool afterDownload)
{
    store_.values().useAutoScroll = autoScroll;
    store_.values().autoScrollAfterDL = afterDownload;
    store_.requestSave();
}

std::optional<int> PageWindowManager::askRefreshInterval(int current)
{
    // The answer is limited to 1..10000 seconds; a cancelled question leaves autoRefresh unchanged
    // and returns no value.
    const auto seconds = prompter_.askNumber(QStringLiteral("Set Refresh Frequency"),
                                             QStringLiteral("Refresh every (seconds):\nNote: Don't set too short refresh interval."),
                                             current, 1, 10000);
    if (seconds)
        store_.values().autoRefresh = *seconds;
    return seconds;
}

void PageWindowManager::openBatch(const QStringList& addresses, bool capped)
{
    const int cap = settings().maxWins;
    QStringList batch = addresses;
    // A cap of zero or below means no limit; e.g. five addresses with maxWins 3 and capped keeps
    // the first three.
    if (capped && cap > 0 && batch.size() > cap)
        batch = batch.mid(0, cap);
    if (batch.isEmpty())
        return;
    // Only the first address opens now, possibly reusing a blank window; the frame queues the
    // rest.
    openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, batch.first(), nullptr, false});
    frame_.queueOpen(batch.mid(1));
}

void PageWindowManager::applyTabStyle()
{
    const settings::Settings& s = settings();
    // Flat buttons, or classic tabs whose selected tab is set in a heavier font.
    tabs_->setDocumentMode(s.fbTab);
    tabs_->setMultiLine(s.multiLineTab);
    // tabPos chooses the tab shape: true for tabs on top, false for tabs on the bottom.
    tabs_->setShape(s.tabPos ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    QFont font = tabs_->font();
    font.setWeight(s.fbTab ? QFont::Normal : QFont::DemiBold);
    tabs_->setFont(font);
    // Style changes can alter tab sizes, so the width is recomputed as well.
    frame_.post(WM_TABS_RELAYOUT, 1);
}

// ---- activation and selection ----------------------------------------------------------------

void PageWindowManager::syncSelection()
{
    // Runs after a user tab change; the index is recorded so finishActivation leaves the tab bar
    // selection as the user set it.
    CChildFrame* w = tabs_->windowAt(tabs_->currentIndex());
    if (!w)
        return;
    w->selectedByTab = true;
    w->selectedTabIndex = tabs_->currentIndex();
    if (w->isMinimized())
        frame_.arrangement()->restore(w);  // a minimised window chosen by its tab comes back
    // A protected window's activation goes through a posted WM_TAB_ACTIVATE rather than happening
    // here.
    if (w->isProtected)
        frame_.post(WM_TAB_ACTIVATE, QVariant::fromValue(reinterpret_cast<quintptr>(w)));
    else
        frame_.mdiArea()->setActiveSubWindow(w);
}

bool PageWindowManager::passwordGateFor(CChildFrame* window)
{
    // The password prompt can run events that close the window; the guard turns that into a plain
    // false.
    const QPointer<CChildFrame> guard(window);
    const auto password = prompter_.askPassword(QStringLiteral("Input Password"));
    if (!guard)
        return false;
    if (password && *password == window->password)
        return true;
    // A cancelled prompt returns false silently; only a wrong answer gets a message.
    if (password)
        prompter_.inform(QString::fromUtf8(kPasswordIncorrect));
    return false;
}

void PageWindowManager::onSubWindowActivated(QMdiSubWindow* sub)
{
    // The manager itself is showing or adding a background window; showWindow and openWindow
    // restore the previous active window right after.
    if (backgroundShow_)
        return;  // a background window being shown; the active one is put back at once
    showOnlyPagesOnScreen();
    auto* window = qobject_cast<CChildFrame*>(sub);
    // Every other view is made inactive first, so at most one view is active after the handler.
    for (CChildFrame* w : windowsInTabOrder()) {
        if (w != window && w->view()->active())
            w->view()->setActive(false);
    }
    if (!window || shuttingDown_)
        return;
    page::CParavelView* view = window->view();
    if (view->closing)
        return;  // a window on its way out asks nothing
    // A protected window is questioned unless it is the last one let in or its view is already
    // active; its page is hidden until the answer.
    if (window->isProtected && window != lastAcceptedProtected_ && !view->active()) {
        // The password question runs an event loop of its own, in which anything may close
        // the window; it is asked once the client area is done activating the window.
        view->hide();
        QTimer::singleShot(0, this, [this, guard = QPointer<CChildFrame>(window)] { askToLetIn(guard); });
        return;
    }
    finishActivation(window);
}

void PageWindowManager::askToLetIn(const QPointer<CChildFrame>& window)
{
    // The window may have been destroyed or started closing between the post and now.
    if (!window || window->isClosed() || window->view()->closing)
        return;
    if (activeWindow() != window) {
        window->view()->show();  // another window came in front meanwhile
        return;
    }
    // Let in meanwhile, or the frame itself is coming back from minimised or hidden: its
    // restore (the boss key, the tray icon) asks for this window's password, once.
    if (window == lastAcceptedProtected_ || frame_.isMinimized() || !frame_.isVisible()) {
        window->view()->show();
        finishActivation(window);
        return;
    }
    const bool accepted = passwordGateFor(window);
    // The prompt runs its own event loop, so the window is checked again before use.
    if (!window || window->isClosed() || window->view()->closing)
        return;
    window->view()->show();
    // Only a right password marks the window as let in; a wrong one must not let the next
    // attempt through without asking.
    if (accepted) {
        lastAcceptedProtected_ = window;
        if (activeWindow() == window)
            finishActivation(window);
        return;
    }
    // With no tabs at all allProtected stays true, so a fresh window is opened.
    bool allProtected = true;
    for (CChildFrame* w : windowsInTabOrder())
        allProtected = allProtected && w->isProtected;
    if (allProtected) {
        // When every window is protected, a refused password leads to a new blank active window
        // instead of another protected window.
        openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, QString(), nullptr, true});
        frame_.bars()->addressBox()->setFocus();
    } else {
        // Otherwise activation moves on; the next window, if protected, is questioned in turn.
        frame_.mdiArea()->activateNextSubWindow();
    }
}

void PageWindowManager::showOnlyPagesOnScreen()
{
    // The current window stays current while another program has the focus.
    QMdiSubWindow* current = frame_.mdiArea()->currentSubWindow();
    // With no current window nothing is updated.
    if (!current)
        return;
    for (QMdiSubWindow* sub : frame_.mdiArea()->subWindowList()) {
        auto* window = qobject_cast<CChildFrame*>(sub);
        if (window && window->view())
            window->view()->browser()->setPageVisible(
                pageOnScreen(sub == current, current->isMaximized(), sub->isMinimized()));
    }
}

void PageWindowManager::finishActivation(CChildFrame* window)
{
    page::CParavelView* view = window->view();
    // A tab click has already selected the tab, so its recorded index is used and the tab bar is
    // left alone; otherwise the tab bar is moved to match the window.
    const int index = window->selectedByTab ? window->selectedTabIndex : tabs_->findWindow(window);
    if (!window->selectedByTab && index >= 0 && tabs_->currentIndex() != index) {
        inTabSync_ = true;
        tabs_->setCurrentIndex(index);
        inTabSync_ = false;
    }
    // Cleared so the next activation from the client area syncs the tab bar again.
    window->selectedByTab = false;
    view->setActive(true);
}

// ---- closing ---------------------------------------------------------------------------------

void PageWindowManager::onWindowClosing(CChildFrame* window)
{
    // closeAll handles the whole set, so nothing per window is done during shutdown.
    if (shuttingDown_)
        return;
    if (!window->tabAdded) {
        // A window that was never shown closes without a trace: the client area would
        // otherwise hand the activation to another window as it goes.
        QPointer<QMdiSubWindow> keep = frame_.mdiArea()->activeSubWindow();
        backgroundShow_ = true;
        // Runs after the close has finished, putting back the window that was active before it.
        QTimer::singleShot(0, this, [this, keep] {
            backgroundShow_ = false;
            if (keep && frame_.mdiArea()->activeSubWindow() != keep)
                frame_.mdiArea()->setActiveSubWindow(keep);
        });
        return;
    }
    const settings::Settings& s = settings();
    page::CParavelView* view = window->view();
    const bool wasActive = activeWindow() == window;
    int index = -1;
    if (window->tabAdded) {
        index = tabs_->findWindow(window);
        if (index >= 0) {
            inTabSync_ = true;
            tabs_->removeWindowTab(index);
            inTabSync_ = false;
        }
    }
    // Removing a tab at or before returnTab shifts it left: returnTab 4 with tab 2 closed becomes
    // 3.
    if (view->returnTab > index && index >= 0)
        --view->returnTab;
    const QString address = addressOf(window);
    // Only real addresses go to the closed-window ring; blank windows leave no undo entry.
    if (!address.isEmpty() && address != QLatin1String("about:blank")) {
        ring_.add(address, window->windowTitle());
        rebuildUndoMenu();
    }
    // Parameter 1 with automatic tab widths recomputes the width now that there is one tab fewer.
    frame_.post(WM_TABS_RELAYOUT, s.autoTab ? 1 : 0);
    frame_.post(WM_TABS_REFRESH_TIPS);
    pagesChanged();
    if (window->isProtected)
        --protectedCount_;
    // With the last tab gone, the address box and secure pane are cleared since no page is left to
    // show.
    if (tabs_->count() == 0) {
        frame_.bars()->addressBox()->setEditText(QString());
        showSecure(false);
    }
    refreshSystemButtons();

    // A new tab is chosen only if the closed window was active or has a returnTab, and only if it
    // had a tab.
    if ((wasActive || view->returnTab >= 0) && index >= 0) {
        const int next = tabAfterClose(index, tabs_->count(), view->returnTab, s.activeNew, s.sequence);
        if (next >= 0)
            activate(tabs_->windowAt(next));
    }
}

void PageWindowManager::closeAllWindows(CChildFrame* except, bool ask, bool postClose)
{
    // With ask set, a no from the user cancels and nothing closes.
    if (ask && !prompter_.askYesNo(QString::fromUtf8(kExitQuestion)))
        return;
    const QList<CChildFrame*> windows = windowsInTabOrder();
    // Closes from the last tab to the first; locked windows and except are skipped.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CChildFrame* w = *it;
        if (w->locked || w == except)
            continue;
        // postClose defers each close through closeWindow and skips windows already closing;
        // otherwise each window closes at once.
        if (postClose) {
            if (w->view()->closing)
                continue;
            closeWindow(w);
        } else {
            w->view()->closing = true;
            w->close();
        }
    }
}

void PageWindowManager::undoClose(int slot)
{
    // A negative slot takes the newest entry; an empty ring or empty slot does nothing.
    const std::optional<ClosedRing::Entry> e = slot < 0 ? ring_.takeNewest() : ring_.take(slot);
    if (!e)
        return;
    // An entry without an address leaves the ring but opens nothing.
    if (!e->address.isEmpty())
        openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, e->address, nullptr, false});
    rebuildUndoMenu();
}

void PageWindowManager::rebuildUndoMenu()
{
    if (!undoMenu_)
        return;
    const QList<QAction*> actions = undoMenu_->actions();
    // The first two actions of the menu stay; every action after them is removed and deleted
    // before the list is rebuilt.
    for (int i = 2; i < actions.size(); ++i) {
        undoMenu_->removeAction(actions[i]);
        delete actions[i];
    }
    for (int slot : ring_.slotsNewestFirst()) {
        // Titles are cut to 40 characters; each action runs UndoCloseFirst plus its ring slot,
        // which undoClose then takes.
        QAction* a = undoMenu_->addAction(ui::menuText(ring_.at(slot).title.left(40)));
        const int id = cmd::UndoCloseFirst + slot;
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
}

// ---- tab actions -----------------------------------------------------------------------------

void PageWindowManager::selectTab(int index)
{
    // Out-of-range indexes are ignored; a valid one goes through currentChanged and the posted
    // sync like a user click.
    if (index >= 0 && index < tabs_->count())
        tabs_->setCurrentIndex(index);
}

void PageWindowManager::toggleLock(CChildFrame* window)
{
    if (!window)
        return;
    window->locked = !window->locked;
    page::CParavelView* view = window->view();
    // The tab image is updated only while the page is not loading (percent below zero): 4 when
    // locked, 6 when protected, -1 otherwise.
    if (view->percent < 0) {
        const int image = window->locked ? 4 : (window->isProtected ? 6 : -1);
        view->tabImage = image;
        tabImageChanged(window, image);
    }
    frame_.post(WM_TABS_RELAYOUT, 0);
}

void PageWindowManager::toggleProtection(CChildFrame* window)
{
    const QPointer<CChildFrame> w(window);
    // The prompt runs its own event loop, so the window is checked through the guard afterwards.
    const auto answer = prompter_.askProtectPassword(rememberedPassword_, rememberPassword_);
    if (!answer || !w || w->isClosed())
        return;
    // The remembered password is updated only after a successful change, never on a refused one.
    auto remember = [this, &answer] {
        rememberPassword_ = answer->remember;
        if (answer->remember)
            rememberedPassword_ = answer->password;
    };
    if (!w->isProtected) {
        // Protection needs a non-empty password; an empty one leaves the window as it is.
        if (answer->password.isEmpty())
            return;
        remember();
        w->password = answer->password;
        w->isProtected = true;
        // protectedCount_ counts protected windows; minimizeOrRestoreActive refuses while it is
        // above zero.
        ++protectedCount_;
        if (w->view()->percent < 0)
            tabImageChanged(w, w->view()->tabImage = 6);
    } else if (answer->password == w->password) {
        remember();
        w->isProtected = false;
        --protectedCount_;
        if (w->view()->percent < 0)
            tabImageChanged(w, w->view()->tabImage = w->locked ? 4 : -1);
    } else {
        prompter_.inform(QString::fromUtf8(kPasswordIncorrect));
    }
}

void PageWindowManager::editStickyName(CChildFrame* window)
{
    const QPointer<CChildFrame> w(window);
    const auto name = prompter_.askText(QStringLiteral("Input Sticky Name"), w->stickyName);
    if (name && w && !w->isClosed()) {
        w->stickyName = *name;
        windowTextChanged(w);
    }
}

void PageWindowManager::minimizeOrRestoreActive(bool minimize)
{
    // Any protected window blocks the command for the active window, protected or not.
    if (protectedCount_ > 0)
        prompter_.inform(QString::fromUtf8(kProtectedMinimize));
    else if (CChildFrame* w = activeWindow())
        minimize ? frame_.arrangement()->minimise(w) : frame_.arrangement()->restore(w);
}

void PageWindowManager::stopWindow(CChildFrame* w)
{
    w->view()->browser()->stop();
    // Percent -10 marks a stopped page; tabImage picks the image from that state, activity, lock
    // and protection.
    w->view()->percent = -10;
    tabImageChanged(w, tabImage(-10, w->view()->active(), w->locked, w->isProtected));
}

void PageWindowManager::runClickAction(int index, int code)
{
    CChildFrame* w = tabs_->windowAt(index);
    if (!w)
        return;
    // Save As and Save HTML are that window's page commands, posted to its view so that they
    // run after the click has been handled.
    auto postToView = [w](int id) {
        // Queued on the view, so the command is dropped if the view is destroyed first, and looked
        // up at run time.
        QTimer::singleShot(0, w->view(), [view = w->view(), id] {
            if (const Command* c = view->commands().find(id))
                c->run();
        });
    };
    // Codes 1 close, 2 Save As, 3 Save HTML, 5 toggle lock; any other code does nothing here.
    switch (code) {
    case 1: closeWindow(w); break;
    case 2: postToView(cmd::SaveAs); break;
    case 3: postToView(cmd::SaveHtml); break;
    case 5: toggleLock(w); break;
    default: break;  // 4 Auto Save belongs to page saving
    }
}

void PageWindowManager::relayoutTabs(bool width)
{
    const settings::Settings& s = settings();
    // With automatic widths off, the style sheet is cleared and tabs size to their text.
    if (!s.autoTab) {
        tabs_->setStyleSheet(QString());
    } else if (width) {
        // Width is measured from the tab bar's parent when it has one, since the bar itself is
        // sized by its tabs.
        const int barWidth = tabs_->parentWidget() ? tabs_->parentWidget()->width() : tabs_->width();
        const int w = autoTabWidth(s.fbTab, barWidth, tabs_->count(), s.minTabWidth, s.maxTabWidth);
        tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }").arg(w));
    }
    // The band follows the number of rows, also when the tabs size to their texts.
    tabs_->layoutRows();
}

}  // namespace frame
