/*
 * One browser page in its window: it routes addresses through an optional web proxy, decides
 * whether drops and popups are refused, and keeps the tab and the status bar in step with the
 * page. The engine's events come in through the CFixedHtmlView handlers. Those handlers pass the
 * work to helpers made in the constructor (controls, presses, find bar, popup checks, new-window
 * handling) and report through the hosts' status, tab and window services. Settings are read from
 * the store at each use. Once closing_ is set, most handlers return at once.
 */
#include "page/CParavelView.h"

#include "page/PageTexts.h"

#include "page/DropRules.h"
#include "page/ViewRules.h"
#include "page/FindBar.h"
#include "page/PageControls.h"
#include "page/PagePresses.h"
#include "page/PageServices.h"
#include "page/StatusSink.h"
#include "page/TabSink.h"
#include "page/ViewCommands.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace page {

const char* const CParavelView::kStartPage = "about:blank";

CParavelView::CParavelView(CWebBrowser2* browser, const ViewHosts& hosts, PageWindow& window)
    : CFixedHtmlView(browser),
      hosts_(hosts),
      window_(window),
      controls_(new PageControls(*this, hosts)),
      presses_(new PagePresses(*this, hosts)),
      findBar_(new FindBar(browser, this)),
      dialogs_(*this, hosts.prompter),
      popupChecks_(*this, hosts, window),
      newWindows_(*this, hosts, *presses_),
      picture_(browser->widget())
{
    setBottomBar(findBar_);
    controls_->apply();
    connect(browser, &CWebBrowser2::scriptError, this, [this] {
        // With Silent on, a script error is no dialog, only a word in the status bar.
        if (settings().silent)
            hosts_.status.showStatusText(*this, pageText(kScriptError));
    });
    connect(browser, &CWebBrowser2::newWindowRefused, this, [this](const QString& address) { newWindows_.refused(address); });
    connect(browser, &CWebBrowser2::zoomChange, this, [this](double zoom) {
        hosts_.status.showZoom(*this, zoom, zoomForFontIndex(settings().defFontSize));
    });
    connect(browser, &CWebBrowser2::closeRequest, this, [this] {
        // Closed as the user closes a window; a protected one only when the user agrees.
        // Asked after the engine's call has returned, never inside it.
        QTimer::singleShot(0, this, [this] {
            // Checked again when the deferred call runs, as the view may have begun closing in the
            // meantime; for a protected window, answering No keeps it open.
            if (closing() || (window_.isProtected() && !hosts_.prompter.askYesNo(pageText(kPageClosesProtected))))
                return;
            hosts_.windows.closeWindow(this);
        });
    });
    connect(browser, &CWebBrowser2::externalCall, this,
            [this](const QString& method, const QStringList& args, const QString& origin) {
                hosts_.services.externalCall(*this, method, args, origin);
            });
    connect(browser, &CWebBrowser2::pageDialog, this, [this](PageDialog* dialog) { dialogs_.answer(dialog); });
    commands_ = viewCommands(*this, hosts_);
    // The proxy prefix starts as the settings default; navigate and navigateThroughWebProxy refill
    // it from there whenever it is empty.
    webProxy_.prefix = settings().defaultWebProxy;
}

CParavelView::~CParavelView() = default;

void CParavelView::inheritFrom(const CParavelView& opener)
{
    controls_->setFlags(opener.controls_->flags());
    controls_->setSpeed(opener.controls_->speed());
    controls_->setAfterDownload(opener.controls_->afterDownload());
    // The opener's automatic scrolling is only switched on here, never off, so a view already
    // scrolling keeps scrolling.
    if (opener.controls_->autoScroll())
        controls_->setAutoScroll(true);
    webProxy_ = opener.webProxy_;
}

void CParavelView::navigate(const QString& address)
{
    // currentAddress_ keeps the address as asked for, not the routed one, so
    // navigateThroughWebProxy can route it later.
    currentAddress_ = address;
    if (webProxy_.on && webProxy_.prefix.isEmpty())
        webProxy_.prefix = settings().defaultWebProxy;
    // When routedAddress gives nothing for this address and prefix, the address is loaded
    // directly.
    const auto routed = webProxy_.on ? routedAddress(address, webProxy_.prefix) : std::nullopt;
    browser()->navigate(routed.value_or(address));
}

bool CParavelView::navigateThroughWebProxy()
{
    if (webProxy_.prefix.isEmpty())
        webProxy_.prefix = settings().defaultWebProxy;
    // Routes the current address whether or not the proxy is switched on; false means nothing was
    // loaded.
    const auto routed = routedAddress(currentAddress_, webProxy_.prefix);
    if (routed)
        browser()->navigate(*routed);
    return routed.has_value();
}

bool CParavelView::onPageMouse(QMouseEvent* e, QWidget* target)
{
    return presses_->onMouse(e, target);
}

void CParavelView::recordPress(Qt::MouseButton button, QPoint at)
{
    presses_->record(button, at);
}

QString CParavelView::pressTag() const
{
    return presses_->pressTag();
}

bool CParavelView::refusesDrop(const QMimeData* data) const
{
    // A drop onto the page area would load into this page, as a drop onto its tab does.
    QStringList texts;
    if (data->hasText())
        texts << data->text();
    for (const QUrl& url : data->urls())
        texts << url.toString();
    // One refused text refuses the whole drop; with Secure on, any local file address is refused
    // as well.
    for (const QString& text : texts) {
        if (dropRefused(text, currentAddress_) || (settings().secure && isLocalFileAddress(text)))
            return true;
    }
    return false;
}

void CParavelView::initialNavigation(int mode, const QString& address)
{
    newWindows_.skipNextLinkCheck();
    // Example: mode 2 with an empty address loads about:blank and sets blankStart_, so setActive
    // puts the focus in the address box; any mode other than 0 and 2 loads kStartPage with
    // blankStart_ false.
    blankStart_ = mode == 0 || (mode == 2 && address.isEmpty());
    if (mode == 2 && !address.isEmpty())
        navigate(address);
    else if (mode == 0 || mode == 2)
        browser()->navigate(QStringLiteral("about:blank"));
    else
        browser()->navigate(QString::fromUtf8(kStartPage));
}

void CParavelView::onBeforeNavigate(const QString& url, bool hasPostData, bool* cancel)
{
    if (closing_)
        return;
    // A link sent to another window is cancelled before the popup checks, the lock state or tab
    // creation run for this page.
    if (newWindows_.sendsLinkAway(url, hasPostData)) {
        *cancel = true;
        return;
    }
    // A blocked window that never got its tab is closed unseen (the engine does not always
    // report the cancelled navigation as complete).
    if (popupChecks_.blocksNavigation(url)) {
        *cancel = true;
        if (!window_.tabAdded() && !closing_)
            hosts_.windows.closeWindow(this);
        return;
    }
    // An address not starting with "https" clears the lock at once; onNavigateComplete sets it
    // again from the final address.
    if (!url.startsWith(QLatin1String("https"))) {
        secure_ = false;
        hosts_.status.showSecure(*this, false);
    }
    if (popupChecks_.takeFrontWish(settings().activeNew || window_.activateOnCreate()))
        hosts_.windows.activate(this);
    // The tab is added on the first navigation that passes the checks above, so a window cancelled
    // above gets no tab here.
    if (!window_.tabAdded())
        hosts_.windows.addTabFor(this);
}

void CParavelView::onNavigateComplete(const QString& url)
{
    if (closing_)
        return;
    // The location drives both the popup check and the find bar reset below: going from page#a to
    // page#b differs only in the fragment and keeps the find bar's matches.
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    // A window whose blocked navigation ended here is closed without being shown.
    if (popupChecks_.closesAfterBlocked(location)) {
        hosts_.windows.closeWindow(this);
        return;
    }
    // Matches found on the page before are not matches of this one.
    if (QUrl(location).adjusted(QUrl::RemoveFragment) != QUrl(currentAddress_).adjusted(QUrl::RemoveFragment))
        findBar_->pageChanged();
    currentAddress_ = location;
    hosts_.tabs.pagesChanged();
    secure_ = currentAddress_.startsWith(QLatin1String("https"));
    hosts_.status.showSecure(*this, secure_);
    hosts_.status.showAddress(*this, currentAddress_);
}

void CParavelView::onStatusText(const QString& text)
{
    if (!active_ || closing_)
        return;  // the gate below remembers only what the active page said
    // With DisScrollText on, a text that isBrowserStatusText does not recognise is dropped; an
    // empty text still goes on to the gate.
    if (settings().disScrollText && !text.isEmpty() && !isBrowserStatusText(text))
        return;
    if (statusGate_.pass(text))
        hosts_.status.showStatusText(*this, text);
}

void CParavelView::onProgress(int progress, int maximum)
{
    if (closing_)
        return;
    load_.progress(progress, maximum);
    // The status bar gets the percentage while loading and -1 otherwise.
    hosts_.status.showProgress(*this, loading() ? percent() : -1);
    if (active_)
        controls_->progressed();
    updateTabImage();
}

void CParavelView::updateTabImage()
{
    // The tab is told only when load_ reports that its image changed.
    if (load_.updateTabImage(active_, window_.locked(), window_.isProtected()))
        hosts_.tabs.tabImageChanged(*this, load_.tabImage());
}

void CParavelView::onCommandState(int command, bool enabled)
{
    // Only the back and forward states are kept; other commands are ignored.
    if (command == CWebBrowser2::CommandBack)
        backEnabled_ = enabled;
    else if (command == CWebBrowser2::CommandForward)
        forwardEnabled_ = enabled;
}

void CParavelView::onTitle(const QString& title)
{
    if (closing_)
        return;
    window_.setPageTitle(title);
    const QString location = browser()->locationUrl();
    // When the engine's location differs from currentAddress_, the address is taken from it, and
    // the status bar's address is refreshed only in that case.
    const bool moved = !location.isEmpty() && location != currentAddress_;
    if (moved)
        currentAddress_ = location;
    hosts_.tabs.windowTextChanged(*this);
    if (moved)
        hosts_.status.showAddress(*this, currentAddress_);
}

// A closing view opens no window, and a null browser, whether from closing or from newWindows_,
// cancels the new window.
void CParavelView::onNewWindow(CWebBrowser2** browser, bool* cancel)
{
    *browser = closing_ ? nullptr : newWindows_.openForPage();
    *cancel = *browser == nullptr;
}

void CParavelView::onDocumentComplete(const QString& url)
{
    if (closing_)
        return;
    // picture_ is told before the popup check, so it hears of every finished document, blocked or
    // not.
    picture_.loaded();
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    if (popupChecks_.blocksCompletePage(location)) {
        load_.finish();
        hosts_.windows.closeWindow(this);
        return;
    }
    // A page that finished without a navigation being asked for (a window a script opened
    // empty) is shown now.
    if (!window_.tabAdded() && !blocked())
        hosts_.windows.addTabFor(this);
    load_.finish();
    if (!location.isEmpty()) {
        hosts_.status.showAddress(*this, location);
        hosts_.status.showProgress(*this, -1);
    }
    // Done only when the browser no longer reports busy as this document completes.
    if (!browser()->busy()) {
        updateTabImage();
        controls_->tryStartScrolling();
    }
    if (settings().lockHomepage)
        hosts_.services.keepHomePage();
    if (settings().autoSetBG)
        controls_->applyBackground(settings().bgColor);
}

void CParavelView::setActive(bool active)
{
    const bool was = active_;
    active_ = active;
    // Deactivating only records the flag; everything below refreshes the shared status bar for the
    // page that becomes active.
    if (!active)
        return;
    markSeen();
    if (load_.updateTabImageOnActivation(window_.locked(), window_.isProtected()))
        hosts_.tabs.tabImageChanged(*this, load_.tabImage());
    hosts_.status.showAddress(*this, currentAddress_);
    hosts_.status.showSecure(*this, secure_);
    hosts_.status.showZoom(*this, browser()->zoomFactor(), zoomForFontIndex(settings().defFontSize));
    // Status text and progress are reset only when the page was inactive before, so a repeated
    // activation keeps the current status text.
    if (!was) {
        hosts_.status.showStatusText(*this, QString());
        hosts_.status.showProgress(*this, loading() ? percent() : -1);
    }
    // A window opened blank waits for an address: the focus goes to the address box while it
    // still shows no page, else to the page.
    if (blankStart_ && (currentAddress_.isEmpty() || currentAddress_ == QLatin1String("about:blank")))
        hosts_.status.focusAddressBox(*this);
    else
        browser()->widget()->setFocus();
}

void CParavelView::stopped()
{
    load_.finish();
    updateTabImage();
}

void CParavelView::tabRemovedAt(int index)
{
    // Keeps returnTab_ on the same tab: with returnTab_ 3, removing tab 1 gives 2, while removing
    // tab 3 or any higher one leaves it unchanged.
    if (returnTab_ > index)
        --returnTab_;
}

const settings::Settings& CParavelView::settings() const
{
    // Read at each use, so options applied from the sheet take effect on the next event with no
    // copy to refresh.
    return hosts_.store.values();
}

void CParavelView::storeScrollChoice()
{
    // The window's own choice becomes the default (UseAutoScroll, AutoScrollAfterDL).
    hosts_.store.set(&settings::Settings::useAutoScroll, controls_->autoScroll());
    hosts_.store.set(&settings::Settings::autoScrollAfterDL, controls_->afterDownload());
}

}  // namespace page
