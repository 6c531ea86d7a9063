#include "page/CParavelView.h"

#include "frame/CChildFrame.h"
#include "frame/CommandIds.h"
#include "frame/TabRules.h"
#include "page/DropRules.h"
#include "page/PageControls.h"
#include "page/PageServices.h"
#include "page/PopupGate.h"
#include "page/PopupRules.h"
#include "page/StatusSink.h"
#include "page/TabSink.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace page {

const char* const CParavelView::kStartPage = "about:blank";

CParavelView::CParavelView(CWebBrowser2* browser, const ViewHosts& hosts, frame::CChildFrame* window)
    : CFixedHtmlView(browser), hosts_(hosts), window_(window), controls_(new PageControls(*this, hosts))
{
    controls_->apply();
    autoFilter = settings().enableAutoFilter;
    connect(browser, &CWebBrowser2::scriptError, this, [this] {
        // With Silent on, a script error is no dialog, only a word in the status bar.
        if (settings().silent)
            hosts_.status.showStatusText(*this, QStringLiteral("Script Error!"));
    });
    connect(browser, &CWebBrowser2::externalCall, this,
            [this](const QString& method, const QStringList& args, const QString& origin) {
                hosts_.services.externalCall(*this, method, args, origin);
            });
    connect(browser, &CWebBrowser2::pageDialog, this, &CParavelView::answerDialog);
    registerCommands();
}

namespace {

// One printer for the whole program, so that the page setup holds for later prints.
QPrinter& sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// A file name made of a page title: no path separators or characters shells dislike.
QString fileNameFor(const QString& title)
{
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            c = '_';
    }
    return name.isEmpty() ? QStringLiteral("page") : name.left(100);
}

}  // namespace

CParavelView::~CParavelView() = default;

void CParavelView::inheritFrom(const CParavelView& opener)
{
    controls_->setFlags(opener.controls_->flags());
    controls_->setSpeed(opener.controls_->speed());
    controls_->setAfterDownload(opener.controls_->afterDownload());
    if (opener.controls_->autoScroll())
        controls_->setAutoScroll(true);
}

bool CParavelView::onPageMouse(QMouseEvent* e, QWidget* target)
{
    if (replaying_)
        return false;
    const QPoint at = e->position().toPoint();
    if (e->type() == QEvent::MouseButtonPress) {
        recordPress(e->button(), at);
        if (e->button() == Qt::RightButton && settings().mouseGestures) {
            tracking_ = true;
            gestures_.start(at.x(), at.y());
            return true;  // the page sees it only if no gesture comes of it
        }
        return false;
    }
    if (!tracking_)
        return false;
    if (e->type() == QEvent::MouseMove) {
        if (e->buttons() == Qt::RightButton && e->modifiers() == Qt::NoModifier)
            gestures_.move(at.x(), at.y());
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::RightButton) {
        tracking_ = false;
        const QString gesture = gestures_.finish();
        if (gesture.isEmpty() && target) {
            // A plain right click: the page gets its click, so that its own menu appears.
            replaying_ = true;
            QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->globalPosition(), Qt::RightButton,
                              Qt::RightButton, e->modifiers());
            QCoreApplication::sendEvent(target, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->globalPosition(), Qt::RightButton,
                                Qt::NoButton, e->modifiers());
            QCoreApplication::sendEvent(target, &release);
            replaying_ = false;
        } else {
            runGesture(gesture);
        }
        return true;
    }
    return false;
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
        if (dropRefused(text, currentAddress) || (settings().secure && isLocalFileAddress(text)))
            return true;
    }
    return false;
}

void CParavelView::runGesture(const QString& gesture)
{
    switch (gestureAction(gesture)) {
    case GestureAction::NewWindow: {
        const int choice = settings().newWindow2;
        const int ids[] = {cmd::NewBlank, cmd::NewHome, cmd::NewCurrent};
        if (choice >= 0 && choice <= 2)
            hosts_.windows.postCommand(ids[choice]);
        break;
    }
    case GestureAction::Back: browser()->goBack(); break;
    case GestureAction::Forward: browser()->goForward(); break;
    case GestureAction::RefreshCompletely: browser()->refresh(CWebBrowser2::Refresh::Completely); break;
    case GestureAction::Close: hosts_.windows.postCommand(cmd::Close); break;
    case GestureAction::PreviousWindow: hosts_.windows.postCommand(cmd::PreviousWindow); break;
    case GestureAction::NextWindow: hosts_.windows.postCommand(cmd::NextWindow); break;
    case GestureAction::None: break;
    }
}

void CParavelView::recordPress(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton) {
        leftPressAt = hosts_.services.now();
        leftPressPoint = at;
        leftClick = true;
        rightClick = false;
        // The element under the press, asked now so that the answer is there when a page
        // asks for a window a moment later. The document counts in CSS pixels: a zoomed
        // page has fewer of them than the widget has pixels.
        pressTag.clear();
        const double zoom = browser()->zoomFactor() > 0 ? browser()->zoomFactor() : 1.0;
        browser()->runScript(QStringLiteral("(function(){var e=document.elementFromPoint(%1,%2);return e?e.tagName:'';})()")
                                .arg(at.x() / zoom)
                                .arg(at.y() / zoom),
                            [self = QPointer<CParavelView>(this)](const QVariant& tag) {
                                if (self)
                                    self->pressTag = tag.toString();
                            });
    } else if (button == Qt::RightButton) {
        rightPressAt = hosts_.services.now();
        rightClick = true;
        leftClick = false;
    }
}

void CParavelView::initialNavigation(int mode, const QString& address)
{
    skipLinkCheck = true;
    blankStart_ = mode == 0 || (mode == 2 && address.isEmpty());
    if (mode == 2 && !address.isEmpty())
        browser()->navigate(address);
    else if (mode == 0 || mode == 2)
        browser()->navigate(QStringLiteral("about:blank"));
    else
        browser()->navigate(QString::fromUtf8(kStartPage));
    window_->webProxy = settings().defaultWebProxy;
}

void CParavelView::onBeforeNavigate(const QString& url, bool hasPostData, bool* cancel)
{
    if (closing)
        return;
    const settings::Settings& s = settings();

    // 1. Link handling: a navigation shortly after a left press in the page is a clicked link.
    bool toNewWindow = false;
    if (s.linkInNewWindow || window_->locked) {
        const std::optional<double> since =
            leftPressAt ? std::optional<double>(hosts_.services.now() - *leftPressAt) : std::nullopt;
        switch (judgePress(since, hasPostData)) {
        case PressVerdict::ClickedLink:
            if (const int other = s.enableDupFilter ? hosts_.windows.tabShowing(url, this) : -1; other >= 0) {
                *cancel = true;
                if (s.activeNew)
                    hosts_.windows.activateTab(other);
            } else {
                toNewWindow = true;
            }
            break;
        case PressVerdict::Forget: leftPressAt.reset(); break;
        case PressVerdict::NoPress: break;
        }
    }

    // 2. A link for a new window, unless it belongs in this page.
    if (toNewWindow && !skipLinkCheck && !linkStaysInWindow(url, currentAddress)) {
        if (CParavelView* view = hosts_.windows.openFor(this)) {
            view->inheritFrom(*this);
            view->skipLinkCheck = true;
            view->openedByPage = false;
            view->percent = 0;
            leftPressAt.reset();
            view->browser()->navigate(url);
            *cancel = true;
        }
    }
    // 3.
    skipLinkCheck = false;
    if (*cancel)
        return;

    // 4. The pop-up filter's checks. A blocked window that never got its tab is closed
    // unseen (the engine does not always report the cancelled navigation as complete).
    if (blocksNavigation(url)) {
        *cancel = true;
        if (!window_->tabAdded && !closing)
            hosts_.windows.closeWindow(this);
        return;
    }

    // 5.
    if (!url.startsWith(QLatin1String("https"))) {
        secure = false;
        hosts_.status.showSecure(*this, false);
    }

    // 6. and 7.
    const bool toFront = s.activeNew || window_->activateOnCreate;
    if (bringToFront && toFront)
        hosts_.windows.activate(this);
    bringToFront = false;
    if (!window_->tabAdded)
        hosts_.windows.addTabFor(this);
}

bool CParavelView::blocksNavigation(const QString& url)
{
    const settings::Settings& s = settings();
    NavigationFacts facts;
    facts.url = url;
    facts.openedByPage = openedByPage;
    facts.duplicateChecks = duplicateChecks;
    facts.blocked = blocked;
    if (s.enableDupFilter && duplicateChecks > 0 && !blocked && openedByPage)
        facts.duplicateTab = hosts_.windows.tabShowing(url, this);
    facts.wantsFront = bringToFront;
    facts.goesToFront = s.activeNew || window_->activateOnCreate;
    const NavigationVerdict v = hosts_.popups.judge(facts);
    if (v.load != NavigationVerdict::Load::Unchanged)
        percent = v.load == NavigationVerdict::Load::Idle ? -1 : 0;
    if (v.checkUsed)
        --duplicateChecks;
    if (v.checksCleared)
        duplicateChecks = 0;
    if (!v.blocked)
        return false;
    blocked = true;
    blockedAddress = url;
    if (v.checksCleared)
        returnTab = v.returnTab;
    if (v.activateDuplicate)
        hosts_.windows.activateTab(facts.duplicateTab);
    return true;
}

void CParavelView::onNavigateComplete(const QString& url)
{
    if (closing)
        return;
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    // A window whose blocked navigation ended here is closed without being shown.
    if (blocked && !location.isEmpty() && (openedByPage || !window_->tabAdded)) {
        const bool hiddenInVisibleFrame = !window_->tabAdded && window_->window()->isVisible();
        if (hiddenInVisibleFrame || showsCancelledNavigation(location, blockedAddress)) {
            blocked = false;
            hosts_.windows.closeWindow(this);
            return;
        }
    }
    currentAddress = location;
    hosts_.tabs.pagesChanged();
    secure = currentAddress.startsWith(QLatin1String("https"));
    hosts_.status.showSecure(*this, secure);
    hosts_.status.showAddress(*this, currentAddress);
}

void CParavelView::onStatusText(const QString& text)
{
    if (!active_ || closing)
        return;  // the gate below remembers only what the active page said
    if (settings().disScrollText && !text.isEmpty() && !isBrowserStatusText(text))
        return;
    if (statusGate_.pass(text))
        hosts_.status.showStatusText(*this, text);
}

void CParavelView::onProgress(int progress, int maximum)
{
    if (closing)
        return;
    percent = progressPercent(progress, maximum);
    hosts_.status.showProgress(*this, percent < 0 ? -1 : percent);
    if (active_)
        controls_->progressed(percent);
    updateTabImage();
}

void CParavelView::updateTabImage()
{
    const int image = frame::tabImage(percent, active_, window_->locked, window_->isProtected);
    if (image != tabImage) {
        tabImage = image;
        hosts_.tabs.tabImageChanged(*this, image);
    }
}

void CParavelView::onCommandState(int command, bool enabled)
{
    if (command == CWebBrowser2::CommandBack)
        backEnabled = enabled;
    else if (command == CWebBrowser2::CommandForward)
        forwardEnabled = enabled;
}

void CParavelView::onTitle(const QString& title)
{
    if (closing)
        return;
    window_->pageTitle = title;
    const QString location = browser()->locationUrl();
    const bool moved = !location.isEmpty() && location != currentAddress;
    if (moved)
        currentAddress = location;
    hosts_.tabs.windowTextChanged(*this);
    if (moved)
        hosts_.status.showAddress(*this, currentAddress);
}

void CParavelView::onNewWindow(CWebBrowser2** browser, bool* cancel)
{
    *cancel = true;
    *browser = nullptr;
    if (closing)
        return;
    // Whatever the filters say, a page does not open windows on its own by the hundred.
    const bool clicked = takeClick();
    if (!clicked && !scriptWindows_.allow(hosts_.services.now(), hosts_.windows.windowCount(), settings().maxWins)) {
        const QString page = currentAddress.isEmpty() ? QStringLiteral("a page") : currentAddress;
        hosts_.status.showMessage(
            QStringLiteral("Refused %1 window(s) that %2 opened without a click").arg(scriptWindows_.refused()).arg(page));
        return;
    }
    if (autoFilter) {
        hosts_.popups.autoFilterDeciding(true);
        AutoFilterInput in;
        in.leftClick = leftClick;
        in.rightClick = rightClick;
        if (leftPressAt)
            in.sinceLeft = hosts_.services.now() - *leftPressAt;
        if (rightPressAt)
            in.sinceRight = hosts_.services.now() - *rightPressAt;
        in.tagUnderLeftPress = pressTag;
        in.percent = percent;
        in.busy = CFixedHtmlView::browser()->busy();
        const AutoFilterVerdict verdict = autoFilterDecision(in);
        if (verdict.startedLoading)
            percent = 0;
        if (verdict.clearLeftClick)
            leftClick = false;
        hosts_.popups.autoFilterDeciding(false);
        if (!verdict.allowed)
            return;
    }
    CParavelView* view = hosts_.windows.openFor(this);
    if (!view)
        return;
    frame::CChildFrame* target = view->window();
    window_->openedLast = target;
    window_->openedLastAt = hosts_.services.now();
    view->inheritFrom(*this);
    view->openedByPage = true;
    view->blocked = false;
    view->closing = false;
    view->duplicateChecks = 1;
    view->percent = 0;
    view->autoFilter = autoFilter;
    view->skipLinkCheck = true;
    // The page wants its window seen: with ActiveNew it comes to the front, and when the
    // duplicate filter closes it, the tab that already shows its address comes instead.
    view->bringToFront = true;
    // A window the user asked for with a click (a link to a new window) comes to the front
    // with its tab, as the link's own page would have.
    if (clicked)
        target->activateOnCreate = true;
    *browser = view->browser();
    *cancel = false;
}

void CParavelView::onDocumentComplete(const QString& url)
{
    if (closing)
        return;
    const QString location = browser()->locationUrl().isEmpty() ? url : browser()->locationUrl();
    if (!blocked && hosts_.popups.listed(location)) {
        blocked = true;
        percent = -10;
        hosts_.windows.closeWindow(this);
        return;
    }
    // A page that finished without a navigation being asked for (a window a script opened
    // empty) is shown now.
    if (!window_->tabAdded && !blocked)
        hosts_.windows.addTabFor(this);
    percent = -10;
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

bool CParavelView::takeClick()
{
    std::optional<double> press = leftPressAt;
    if (rightPressAt && (!press || *rightPressAt > *press))
        press = rightPressAt;
    if (!press || hosts_.services.now() - *press > 1.0 || (creditedPress_ && *creditedPress_ == *press))
        return false;
    creditedPress_ = press;
    return true;
}

void CParavelView::setActive(bool active)
{
    const bool was = active_;
    active_ = active;
    if (!active)
        return;
    if (percent == -10)
        percent = -1;
    const int image = frame::tabImageOnActivation(tabImage, percent, window_->locked, window_->isProtected);
    if (image != tabImage) {
        tabImage = image;
        hosts_.tabs.tabImageChanged(*this, image);
    }
    hosts_.status.showAddress(*this, currentAddress);
    hosts_.status.showSecure(*this, secure);
    if (!was) {
        hosts_.status.showStatusText(*this, QString());
        hosts_.status.showProgress(*this, percent < 0 ? -1 : percent);
    }
    // A window opened blank waits for an address: the focus goes to the address box while it
    // still shows no page, else to the page.
    if (blankStart_ && (currentAddress.isEmpty() || currentAddress == QLatin1String("about:blank")))
        hosts_.status.focusAddressBox(*this);
    else
        browser()->widget()->setFocus();
}

const settings::Settings& CParavelView::settings() const
{
    return hosts_.store.values();
}

void CParavelView::storeScrollChoice()
{
    // The window's own choice becomes the default (UseAutoScroll, AutoScrollAfterDL).
    hosts_.store.values().useAutoScroll = controls_->autoScroll();
    hosts_.store.values().autoScrollAfterDL = controls_->afterDownload();
    hosts_.store.requestSave();
}

void CParavelView::registerCommands()
{
    using frame::Command;
    using frame::CommandState;
    auto edit = [this](int id, CWebBrowser2::Edit e) -> Command { return {id, [this, e] { browser()->edit(e); }, {}}; };
    std::vector<Command> table = {
        edit(cmd::Copy, CWebBrowser2::Edit::Copy),
        edit(cmd::Cut, CWebBrowser2::Edit::Cut),
        edit(cmd::Paste, CWebBrowser2::Edit::Paste),
        edit(cmd::SelectAll, CWebBrowser2::Edit::SelectAll),
        {cmd::Find,
         [this] {
             bool ok = false;
             const QString text = QInputDialog::getText(this, QStringLiteral("Find"), QStringLiteral("Find what:"),
                                                        QLineEdit::Normal, QString(), &ok);
             if (ok)
                 browser()->find(text);
         },
         {}},
        {cmd::Back, [this] { browser()->goBack(); }, [this] { return CommandState{backEnabled, false}; }},
        {cmd::Forward, [this] { browser()->goForward(); }, [this] { return CommandState{forwardEnabled, false}; }},
        {cmd::StartPage, [this] { browser()->navigate(QString::fromUtf8(kStartPage)); }, {}},
        {cmd::Stop, [this] { browser()->stop(); }, [this] { return CommandState{browser()->busy(), false}; }},
        {cmd::Refresh, [this] { browser()->refresh(CWebBrowser2::Refresh::Normal); }, {}},
        {cmd::SaveHtml,
         [this] {
             // Without asking: into the save folder, named after the page.
             QString path = settings().defaultDir + fileNameFor(window_->pageTitle) + QStringLiteral(".htm");
             browser()->saveAs(path);
             hosts_.status.showMessage(QStringLiteral("Saving to %1").arg(path));  // the engine saves on its own time
         },
         {}},
        {cmd::PageSetup, [this] { QPageSetupDialog(&sharedPrinter(), this).exec(); }, {}},
        {cmd::Print,
         [this] {
             QPrintDialog dialog(&sharedPrinter(), this);
             if (dialog.exec() == QDialog::Accepted)
                 browser()->print(&sharedPrinter());
         },
         {}},
        {cmd::Properties,
         [this] {
             hosts_.prompter.inform(QStringLiteral("Title: %1\nAddress: %2\nConnection: %3")
                              .arg(window_->pageTitle, currentAddress,
                                   secure ? QStringLiteral("encrypted (https)") : QStringLiteral("not encrypted")));
         },
         {}},
        {cmd::SaveAs,
         [this] {
             const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), window_->pageTitle + ".html");
             if (!path.isEmpty())
                 browser()->saveAs(path);
         },
         {}},
    };
    auto flag = [this](int id, unsigned bit, bool checkedWhenSet) -> frame::Command {
        return {id, [this, bit] { controls_->toggle(bit); },
                [this, bit, checkedWhenSet] {
                    return frame::CommandState{true, bool(controls_->flags() & bit) == checkedWhenSet};
                }};
    };
    table.push_back(flag(cmd::LoadImages, DlImages, true));
    table.push_back(flag(cmd::LoadVideos, DlVideos, true));
    table.push_back(flag(cmd::LoadSounds, DlSounds, true));
    table.push_back(flag(cmd::AllowScripts, DlNoScripts, false));
    table.push_back(flag(cmd::AllowJava, DlNoJava, false));
    table.push_back(flag(cmd::AllowActiveX, DlNoActiveX, false));
    table.push_back({cmd::AutoRefresh, [this] { controls_->toggleAutoRefresh(); },
                     [this] { return frame::CommandState{true, controls_->autoRefresh()}; }});
    table.push_back({cmd::RefreshFrequency,
                     [this] {
                         const QPointer<CParavelView> self(this);  // the question may outlive the window
                         const auto seconds = askRefreshInterval(hosts_.prompter, hosts_.store, controls_->refreshInterval());
                         if (seconds && self)
                             controls_->setRefreshInterval(*seconds);
                     },
                     {}});
    table.push_back({cmd::AutoScroll,
                     [this] {
                         controls_->setAutoScroll(!controls_->autoScroll());
                         storeScrollChoice();
                     },
                     [this] { return frame::CommandState{true, controls_->autoScroll()}; }});
    table.push_back({cmd::AutoScrollAfterDownload,
                     [this] {
                         controls_->setAfterDownload(!controls_->afterDownload());
                         storeScrollChoice();
                     },
                     [this] { return frame::CommandState{true, controls_->afterDownload()}; }});
    table.push_back({cmd::AutoPopupFilter, [this] { autoFilter = !autoFilter; },
                     [this] {
                         if (percent == -10)
                             percent = -1;  // the idle update of this command counts as looking at the page
                         return frame::CommandState{true, autoFilter};
                     }});
    // The text sizes show the zoom in force, however it was reached (Ctrl+wheel included).
    for (int i = 0; i < 5; ++i) {
        table.push_back({cmd::FontLargest + i,
                         [this, i] {
                             browser()->setZoom(zoomForFontIndex(i));
                             hosts_.store.values().defFontSize = i;  // the size of new pages
                         },
                         [this, i] { return CommandState{true, fontIndexForZoom(browser()->zoomFactor()) == i}; }});
    }
    table.push_back({cmd::ZoomIn, [this] { browser()->setZoom(steppedZoom(browser()->zoomFactor(), 1)); }, {}});
    table.push_back({cmd::ZoomOut, [this] { browser()->setZoom(steppedZoom(browser()->zoomFactor(), -1)); }, {}});
    // Back to the text size new windows open with.
    table.push_back({cmd::ZoomReset, [this] { browser()->setZoom(zoomForFontIndex(settings().defFontSize)); }, {}});
    commands_.add(std::move(table));
}

}  // namespace page
