#include "page/CParavelView.h"

#include "page/PageTexts.h"

#include "page/DropRules.h"
#include "page/FindBar.h"
#include "page/PageControls.h"
#include "page/PagePresses.h"
#include "page/PageServices.h"
#include "filter/PopupGate.h"
#include "filter/PopupRules.h"
#include "page/StatusSink.h"
#include "page/TabSink.h"
#include "page/ViewCommands.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

#include <QMimeData>
#include <QUrl>
#include <QPointer>

namespace page {

const char* const CParavelView::kStartPage = "about:blank";

CParavelView::CParavelView(CWebBrowser2* browser, const ViewHosts& hosts, PageWindow& window)
    : CFixedHtmlView(browser),
      hosts_(hosts),
      window_(window),
      controls_(new PageControls(*this, hosts)),
      presses_(new PagePresses(*this, hosts)),
      findBar_(new FindBar(browser, this)),
      picture_(browser->widget())
{
    setBottomBar(findBar_);
    controls_->apply();
    autoFilter_ = settings().enableAutoFilter;
    connect(browser, &CWebBrowser2::scriptError, this, [this] {
        // With Silent on, a script error is no dialog, only a word in the status bar.
        if (settings().silent)
            hosts_.status.showStatusText(*this, pageText(kScriptError));
    });
    connect(browser, &CWebBrowser2::externalCall, this,
            [this](const QString& method, const QStringList& args, const QString& origin) {
                hosts_.services.externalCall(*this, method, args, origin);
            });
    connect(browser, &CWebBrowser2::pageDialog, this, &CParavelView::answerDialog);
    commands_ = viewCommands(*this, hosts_);
    webProxy_.prefix = settings().defaultWebProxy;
}

CParavelView::~CParavelView() = default;

void CParavelView::inheritFrom(const CParavelView& opener)
{
    controls_->setFlags(opener.controls_->flags());
    controls_->setSpeed(opener.controls_->speed());
    controls_->setAfterDownload(opener.controls_->afterDownload());
    if (opener.controls_->autoScroll())
        controls_->setAutoScroll(true);
    webProxy_ = opener.webProxy_;
}

void CParavelView::navigate(const QString& address)
{
    currentAddress_ = address;
    if (webProxy_.on && webProxy_.prefix.isEmpty())
        webProxy_.prefix = settings().defaultWebProxy;
    const auto routed = webProxy_.on ? routedAddress(address, webProxy_.prefix) : std::nullopt;
    browser()->navigate(routed.value_or(address));
}

bool CParavelView::navigateThroughWebProxy()
{
    if (webProxy_.prefix.isEmpty())
        webProxy_.prefix = settings().defaultWebProxy;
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
    for (const QString& text : texts) {
        if (dropRefused(text, currentAddress_) || (settings().secure && isLocalFileAddress(text)))
            return true;
    }
    return false;
}

void CParavelView::initialNavigation(int mode, const QString& address)
{
    skipLinkCheck_ = true;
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
    const settings::Settings& s = settings();

    // 1. Link handling: a navigation shortly after a left press in the page is a clicked link.
    bool toNewWindow = false;
    if (s.linkInNewWindow || window_.locked()) {
        switch (judgePress(presses_->sinceLeftPress(), hasPostData)) {
        case PressVerdict::ClickedLink:
            if (const int other = s.enableDupFilter ? hosts_.windows.tabShowing(url, this) : -1; other >= 0) {
                *cancel = true;
                if (s.activeNew)
                    hosts_.windows.activateTab(other);
            } else {
                toNewWindow = true;
            }
            break;
        case PressVerdict::Forget: presses_->forgetLeftPress(); break;
        case PressVerdict::NoPress: break;
        }
    }

    // 2. A link for a new window, unless it belongs in this page.
    if (toNewWindow && !skipLinkCheck_ && !linkStaysInWindow(url, currentAddress_)) {
        if (CParavelView* view = hosts_.windows.openFor(this)) {
            view->inheritFrom(*this);
            view->skipLinkCheck_ = true;
            view->openedByPage_ = false;
            view->startLoading();
            presses_->forgetLeftPress();
            view->browser()->navigate(url);
            *cancel = true;
        }
    }
    // 3.
    skipLinkCheck_ = false;
    if (*cancel)
        return;

    // 4. The pop-up filter's checks. A blocked_ window that never got its tab is closed
    // unseen (the engine does not always report the cancelled navigation as complete).
    if (blocksNavigation(url)) {
        *cancel = true;
        if (!window_.tabAdded() && !closing_)
            hosts_.windows.closeWindow(this);
        return;
    }

    // 5.
    if (!url.startsWith(QLatin1String("https"))) {
        secure_ = false;
        hosts_.status.showSecure(*this, false);
    }

    // 6. and 7.
    const bool toFront = s.activeNew || window_.activateOnCreate();
    if (bringToFront_ && toFront)
        hosts_.windows.activate(this);
    bringToFront_ = false;
    if (!window_.tabAdded())
        hosts_.windows.addTabFor(this);
}

bool CParavelView::blocksNavigation(const QString& url)
{
    const settings::Settings& s = settings();
    filter::NavigationFacts facts;
    facts.url = url;
    facts.openedByPage = openedByPage_;
    facts.duplicateChecks = duplicateChecks_;
    facts.blocked = blocked_;
    if (s.enableDupFilter && duplicateChecks_ > 0 && !blocked_ && openedByPage_)
        facts.duplicateTab = hosts_.windows.tabShowing(url, this);
    facts.wantsFront = bringToFront_;
    facts.goesToFront = s.activeNew || window_.activateOnCreate();
    const filter::NavigationVerdict v = hosts_.popups.judge(facts);
    if (v.load != filter::NavigationVerdict::Load::Unchanged)
        v.load == filter::NavigationVerdict::Load::Idle ? setIdle() : startLoading();
    if (v.checkUsed)
        --duplicateChecks_;
    if (v.checksCleared)
        duplicateChecks_ = 0;
    if (!v.blocked)
        return false;
    blocked_ = true;
    blockedAddress_ = url;
    if (v.checksCleared)
        returnTab_ = v.returnTab;
    if (v.activateDuplicate)
        hosts_.windows.activateTab(facts.duplicateTab);
    return true;
}

void CParavelView::onNavigateComplete(const QString& url)
{
    if (closing_)
        return;
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    // A window whose blocked_ navigation ended here is closed without being shown.
    if (blocked_ && !location.isEmpty() && (openedByPage_ || !window_.tabAdded())) {
        const bool hiddenInVisibleFrame = !window_.tabAdded() && window_.frameVisible();
        if (hiddenInVisibleFrame || filter::showsCancelledNavigation(location, blockedAddress_)) {
            blocked_ = false;
            hosts_.windows.closeWindow(this);
            return;
        }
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
    if (settings().disScrollText && !text.isEmpty() && !isBrowserStatusText(text))
        return;
    if (statusGate_.pass(text))
        hosts_.status.showStatusText(*this, text);
}

void CParavelView::onProgress(int progress, int maximum)
{
    if (closing_)
        return;
    if (const std::optional<int> percent = progressPercent(progress, maximum)) {
        load_ = LoadState::Loading;
        percent_ = *percent;
    } else {
        load_ = LoadState::Finished;
    }
    hosts_.status.showProgress(*this, loading() ? percent_ : -1);
    if (active_)
        controls_->progressed();
    updateTabImage();
}

void CParavelView::updateTabImage()
{
    const int image = tabImage(load_, percent_, active_, window_.locked(), window_.isProtected());
    if (image != tabImage_) {
        tabImage_ = image;
        hosts_.tabs.tabImageChanged(*this, image);
    }
}

void CParavelView::onCommandState(int command, bool enabled)
{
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
    const bool moved = !location.isEmpty() && location != currentAddress_;
    if (moved)
        currentAddress_ = location;
    hosts_.tabs.windowTextChanged(*this);
    if (moved)
        hosts_.status.showAddress(*this, currentAddress_);
}

void CParavelView::onNewWindow(CWebBrowser2** browser, bool* cancel)
{
    *cancel = true;
    *browser = nullptr;
    if (closing_)
        return;
    // Whatever the filters say, a page does not open windows on its own by the hundred.
    const bool clicked = presses_->takeClick();
    if (!clicked && !scriptWindows_.allow(hosts_.services.now(), hosts_.windows.windowCount(), settings().maxWins)) {
        const QString page = currentAddress_.isEmpty() ? pageText(kAPage) : currentAddress_;
        hosts_.status.showMessage(
            pageText(kRefusedWindows, scriptWindows_.refused()).arg(page));
        return;
    }
    if (autoFilter_) {
        hosts_.popups.autoFilterDeciding(true);
        filter::AutoFilterInput in = presses_->autoFilterInput();
        in.load = load_;
        in.busy = CFixedHtmlView::browser()->busy();
        const filter::AutoFilterVerdict verdict = filter::autoFilterDecision(in);
        if (verdict.startedLoading)
            startLoading();
        if (verdict.clearLeftClick)
            presses_->clearLeftClick();
        hosts_.popups.autoFilterDeciding(false);
        if (!verdict.allowed)
            return;
    }
    CParavelView* view = hosts_.windows.openFor(this);
    if (!view)
        return;
    openedLast_ = view;
    openedLastAt_ = hosts_.services.now();
    view->inheritFrom(*this);
    view->openedByPage_ = true;
    view->blocked_ = false;
    view->closing_ = false;
    view->duplicateChecks_ = 1;
    view->startLoading();
    view->autoFilter_ = autoFilter_;
    view->skipLinkCheck_ = true;
    // The page wants its window seen: with ActiveNew it comes to the front, and when the
    // duplicate filter closes it, the tab that already shows its address comes instead.
    view->bringToFront_ = true;
    // A window the user asked for with a click (a link to a new window) comes to the front
    // with its tab, as the link's own page would have.
    if (clicked)
        view->window_.setActivateOnCreate(true);
    *browser = view->browser();
    *cancel = false;
}

void CParavelView::onDocumentComplete(const QString& url)
{
    if (closing_)
        return;
    picture_.loaded();
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    if (!blocked_ && hosts_.popups.listed(location)) {
        blocked_ = true;
        load_ = LoadState::Finished;
        hosts_.windows.closeWindow(this);
        return;
    }
    // A page that finished without a navigation being asked for (a window a script opened
    // empty) is shown now.
    if (!window_.tabAdded() && !blocked_)
        hosts_.windows.addTabFor(this);
    load_ = LoadState::Finished;
    if (!location.isEmpty()) {
        hosts_.status.showAddress(*this, location);
        hosts_.status.showProgress(*this, -1);
    }
    if (!browser()->busy()) {
        updateTabImage();
        controls_->tryStartScrolling();
    }
    if (settings().lockHomepage)
        hosts_.services.keepHomePage();
    if (settings().autoSetBG)
        controls_->applyBackground(settings().bgColor);
}

std::optional<ui::PageAnswer> CParavelView::askForPage(const ui::PageQuestion& question)
{
    const PageDialogGate::Verdict verdict = dialogs_.request();
    if (verdict == PageDialogGate::Verdict::Refuse)
        return std::nullopt;
    ui::PageQuestion q = question;
    q.offerStop = verdict == PageDialogGate::Verdict::ShowWithStop;
    // The dialog waits in an event loop of its own, in which the window may close.
    const QPointer<CParavelView> self(this);
    const ui::PageAnswer answer = hosts_.prompter.askForPage(this, q);
    if (!self)
        return std::nullopt;
    dialogs_.finished(answer.stopMore);
    return answer;
}

void CParavelView::showForPage(const ui::PageQuestion& notice)
{
    const PageDialogGate::Verdict verdict = dialogs_.request();
    if (verdict == PageDialogGate::Verdict::Refuse)
        return;
    ui::PageQuestion q = notice;
    q.offerStop = verdict == PageDialogGate::Verdict::ShowWithStop;
    hosts_.prompter.showForPage(this, q, [self = QPointer<CParavelView>(this)](bool stopMore) {
        if (self)
            self->dialogs_.finished(stopMore);
    });
}

void CParavelView::answerDialog(PageDialog* dialog)
{
    // An alert is answered at once, its notice stays over the page: the engine does no other
    // work of any page while a dialog call waits.
    if (dialog->kind == PageDialog::Alert) {
        showForPage({ui::PageQuestion::Notice, dialog->origin, dialog->message, {}, false});
        dialog->accepted = true;
        return;
    }
    const auto kind = dialog->kind == PageDialog::Prompt ? ui::PageQuestion::Text : ui::PageQuestion::Question;
    const auto answer = askForPage({kind, dialog->origin, dialog->message, dialog->value, false});
    // The page is still waiting (its engine page outlives a window closed meanwhile).
    dialog->accepted = answer && answer->accepted;
    if (answer && answer->accepted)
        dialog->value = answer->value;
}

void CParavelView::setActive(bool active)
{
    const bool was = active_;
    active_ = active;
    if (!active)
        return;
    markSeen();
    const int image = tabImageOnActivation(tabImage_, load_, window_.locked(), window_.isProtected());
    if (image != tabImage_) {
        tabImage_ = image;
        hosts_.tabs.tabImageChanged(*this, image);
    }
    hosts_.status.showAddress(*this, currentAddress_);
    hosts_.status.showSecure(*this, secure_);
    if (!was) {
        hosts_.status.showStatusText(*this, QString());
        hosts_.status.showProgress(*this, loading() ? percent_ : -1);
    }
    // A window opened blank waits for an address: the focus goes to the address box while it
    // still shows no page, else to the page.
    if (blankStart_ && (currentAddress_.isEmpty() || currentAddress_ == QLatin1String("about:blank")))
        hosts_.status.focusAddressBox(*this);
    else
        browser()->widget()->setFocus();
}

void CParavelView::startLoading()
{
    load_ = LoadState::Loading;
    percent_ = 0;
}

void CParavelView::stopped()
{
    load_ = LoadState::Finished;
    updateTabImage();
}

void CParavelView::markSeen()
{
    if (load_ == LoadState::Finished)
        setIdle();
}

void CParavelView::tabRemovedAt(int index)
{
    if (returnTab_ > index)
        --returnTab_;
}

void CParavelView::setClosing()
{
    closing_ = true;
}

CParavelView* CParavelView::openedLast() const
{
    return openedLast_.data();
}

const settings::Settings& CParavelView::settings() const
{
    return hosts_.store.values();
}

void CParavelView::storeScrollChoice()
{
    // The window's own choice becomes the default (UseAutoScroll, AutoScrollAfterDL).
    hosts_.store.set(&settings::Settings::useAutoScroll, controls_->autoScroll());
    hosts_.store.set(&settings::Settings::autoScrollAfterDL, controls_->afterDownload());
}

}  // namespace page
