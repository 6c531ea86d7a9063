/*
 * Builds the main window and runs its whole life. The constructor creates the client area, status
 * bar, helpers, command table, menus and bars, in that order because each later helper takes an
 * earlier one as an argument. At run time three paths meet here: private messages arrive as posted
 * FrameEvents and go through event(); two timers drive icon animation and the refresh of menus,
 * bars and LastVisit; the close runs once through closeSequence, which stops the timers, saves the
 * settings and then closes the page windows. Most public methods only forward to the placement,
 * hiding and opening helpers.
 */
#include "frame/CMainFrame.h"

#include "command/CommandIds.h"
#include "frame/CStatusBarWithProgress.h"
#include "frame/FrameBars.h"
#include "frame/SystemButtons.h"
#include "frame/FrameCaption.h"
#include "frame/FrameCommands.h"
#include "frame/FrameHiding.h"
#include "frame/FrameMenus.h"
#include "frame/FrameOpening.h"
#include "frame/FramePlacement.h"
#include "frame/WindowArrangement.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QNetworkProxy>

namespace frame {

// Every service reference is held for the frame's lifetime, so the objects behind Services must
// outlive the frame.
CMainFrame::CMainFrame(Services services, QWidget* parent)
    : QMainWindow(parent),
      store_(services.store),
      prompter_(services.prompter),
      shell_(services.shell),
      router_(commands_)
{
    setWindowTitle(QApplication::applicationName());
    setAcceptDrops(true);
    // A maximised page window has no title bar of its own: the frame's title carries its
    // caption and the menu band its buttons (tiled and cascaded windows keep theirs).
    setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar);
    // The maximised window hands its own buttons to the frame's menu bar; the menus live in
    // the menu band, so that bar stays hidden (and the band's system buttons serve instead).
    setMenuBar(new QMenuBar(this));
    menuBar()->hide();

    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdi_);
    arrangement_ = new WindowArrangement(mdi_);
    new FrameCaption(this, mdi_);

    setStatusBar(new CStatusBarWithProgress);
    // hiding_ must exist before opening_, which takes a reference to it.
    hiding_ = new FrameHiding(*this, store_, prompter_, pages_);
    opening_ = new FrameOpening({store_, shell_, services.handover, *hiding_, pages_}, this);

    commands_.add(frameCommands(*this, store_, prompter_));
    // The lambda reads bars_, which is created a few lines below; it only runs when the setting
    // changes later, by which time bars_ is set.
    store_.watch(&settings::Settings::winButtons, this,
                 [this] { bars_->systemButtons()->show(store_.values().winButtons); });
    menus_ = new FrameMenus(router_, this, this);
    bars_ = new FrameBars(this, router_, this);
    // The bars are built into the menu band's bar, so the menus must exist first; placement_ comes
    // last because it takes *bars_.
    bars_->create(menus_->menuBar(), store_.values());
    placement_ = std::make_unique<FramePlacement>(*this, store_, *bars_, pages_);

    connect(&animationTimer_, &QTimer::timeout, this, &CMainFrame::animationTick);
    // Runs every 250 ms from construction on; the UI timer, by contrast, only starts once start-up
    // has finished.
    animationTimer_.start(250);
    connect(&uiTimer_, &QTimer::timeout, this, &CMainFrame::uiTick);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::addCommandTable(const command::CommandTable* table)
{
    std::vector<int> clashes;
    // On a clash the whole table is refused and the clashing ids are collected. For example, ids 5
    // and 9 produce the log line "ids 5 9". The assertion stops debug builds only; release builds
    // log the clash and return false.
    if (router_.addTable(table, &clashes))
        return true;
    QStringList ids;
    for (int id : clashes)
        ids << QString::number(id);
    qCritical("Command table refused: ids %s already have a handler", qPrintable(ids.join(QLatin1Char(' '))));
    Q_ASSERT_X(false, "CMainFrame::addCommandTable", "a command id handled twice");
    return false;
}

QComboBox* CMainFrame::addressBox() const
{
    return bars_->addressBox();
}

void CMainFrame::focusAddressBox()
{
    bars_->focusAddressBox();
}

void CMainFrame::whenClosing(QObject* context, std::function<void()> save)
{
    // Because the connection is bound to `context`, it ends when that object is destroyed, and
    // `save` is never called after that.
    connect(this, &CMainFrame::closingDown, context, std::move(save));
}

void CMainFrame::showAtStart() { placement_->showAtStart(); }
bool CMainFrame::frameMaximised() const { return placement_->maximised(); }
void CMainFrame::enterFullScreen() { placement_->enterFullScreen(); }
void CMainFrame::startInFullScreen() { placement_->startInFullScreen(); }
void CMainFrame::leaveFullScreen(bool clearFlag) { placement_->leaveFullScreen(clearFlag); }
bool CMainFrame::inFullScreen() const { return placement_->inFullScreen(); }

void CMainFrame::hideForBossKey() { hiding_->hideForBossKey(); }
void CMainFrame::onBossKey() { hiding_->onBossKey(); }
bool CMainFrame::hiddenByBossKey() const { return hiding_->hiddenByBossKey(); }

void CMainFrame::openPageWindow(const OpenRequest& request) { opening_->open(request); }
void CMainFrame::queueOpen(const QStringList& items) { opening_->queue(items); }
int CMainFrame::pendingOpenCount() const { return opening_->pendingCount(); }
int CMainFrame::openTimerPeriod() const { return opening_->timerPeriod(); }
void CMainFrame::stopOpening() { opening_->stopQueue(); }
void CMainFrame::openDroppedFiles(const QStringList& paths, bool ctrlHeld) { opening_->openDropped(paths, ctrlHeld); }

void CMainFrame::post(FrameMessage message, const QVariant& param)
{
    // The message is queued and handled later by event(), not during this call.
    QCoreApplication::postEvent(this, new FrameEvent(message, param));
}

bool CMainFrame::event(QEvent* e)
{
    if (!FrameEvent::isFrameEvent(e))
        return QMainWindow::event(e);
    auto* fe = static_cast<FrameEvent*>(e);
    switch (fe->message()) {
    case WM_OPEN_HANDOVER: opening_->openHandover(); break;
    case WM_FINISH_STARTUP: finishStartup(); break;
    case WM_TRAY_NOTIFY: hiding_->trayActivated(); break;
    case WM_REBUILD_FAVORITES_MENU: emit favoritesRebuildDue(); break;
    default:
        // Every frame event is consumed. Messages the frame does not handle itself go to the page
        // windows when they are set; otherwise they are dropped.
        if (pages_)
            pages_->handleFrameMessage(fe->message(), fe->param());
        break;
    }
    return true;
}

void CMainFrame::finishStartup()
{
    // The timer started here is the one that drives uiTick, so no refresh or LastVisit write
    // happens before start-up completes.
    store_.loadSecond();
    // Every controller has registered its commands by now: the buttons show their state at
    // once, not only from the first refresh on.
    bars_->refreshToolBar();
    uiTimer_.start(750);
    startupFinished_ = true;
    emit startupFinishedSignal();
}

void CMainFrame::uiTick()
{
    const bool visible = isVisible() && !isMinimized();
    // The cycle is ticked before the visibility check so that it also counts ticks while the frame
    // is hidden or minimised. The frame counts as active when it is the active window or when no
    // window of the application is active.
    const UiRefreshCycle::Tick t = uiCycle_.tick(visible, isActiveWindow() || QApplication::activeWindow() == nullptr);
    if (!visible)
        return;
    if (t.refreshAll) {
        menus_->refreshAll();
        bars_->systemButtons()->refresh();
        bars_->refreshToolBar();
        emit statusPanesDue();
    }
    if (t.writeLastVisit && pages_)
        store_.writeLastVisit(pagesToResume());
}

QStringList CMainFrame::pagesToResume() const
{
    QStringList pages = pages_ ? pages_->addressesInTabOrder() : QStringList();
    if (stillToOpen_)
        pages += stillToOpen_();
    return pages;
}

void CMainFrame::animationTick()
{
    if (!store_.values().animateIcon || !pages_)
        return;
    // With the 250 ms timer, the loading state is polled every seventh tick (about 1.75 s), while
    // the icons advance on every tick while busy. When loading ends, the tab icons are reset once.
    // With animateIcon off, the counter does not advance.
    if (++animationCounter_ >= 7) {
        animationCounter_ = 0;
        const bool wasBusy = busy_;
        busy_ = pages_->anyLoading();
        if (wasBusy && !busy_)
            pages_->resetTabIcons();
    }
    if (busy_)
        pages_->advanceIconAnimation();
}

QByteArray CMainFrame::answerInstanceRequest(const QByteArray& request)
{
    // Closing: nothing handed over now would be opened; the other copy waits for this one to end.
    if (closed_)
        return "CLOSING";
    if (request == "MODAL")
        return QApplication::activeModalWidget() ? "1" : "0";
    if (request == "HANDOVER") {
        opening_->openHandover();
        return "OK";
    }
    if (request == "ACTIVATE") {
        hiding_->bringBackForAnotherStart();
        raise();
        activateWindow();
        return "OK";
    }
    return "?";
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    QStringList paths;
    // Local files are passed as paths and any other URL as its full text, in the order of the
    // drop.
    for (const QUrl& url : e->mimeData()->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    openDroppedFiles(paths, e->modifiers() & Qt::ControlModifier);
    e->acceptProposedAction();
}

void CMainFrame::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    // Only a change in the minimised state reaches the hiding helper; going from maximised to
    // normal does not.
    if (isMinimized() != bool(old & Qt::WindowMinimized))
        hiding_->minimisedChanged();
}

bool CMainFrame::proxyInForce() const
{
    const auto type = QNetworkProxy::applicationProxy().type();
    // DefaultProxy counts as no proxy, just as NoProxy does.
    return type != QNetworkProxy::NoProxy && type != QNetworkProxy::DefaultProxy;
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // Once the sequence has run (for example, through closeForSessionEnd, which then calls
    // close()), the close is accepted without running it again.
    if (closed_ || closeSequence(true))
        e->accept();
    else
        e->ignore();
}

void CMainFrame::closeForSessionEnd()
{
    if (closeSequence(false))
        close();
}

bool CMainFrame::closeSequence(bool ask)
{
    if (closed_)
        return true;
    hiding_->releaseHotKey();
    settings::Settings& v = store_.values();
    // The question is only asked when page windows are open and ConfirmExit is set; answering No
    // leaves closed_ unset, so a later close runs the sequence again.
    if (ask && pages_ && pages_->count() > 0 && v.confirmExit &&
        !prompter_.askYesNo(frameText(kExitQuestion)))
        return false;
    closed_ = true;
    // Emitted before anything is saved, so controllers can write their state into the store before
    // saveAtClose.
    emit closingDown();
    // The timers stop first so that no tick refreshes the UI or writes LastVisit in the middle of
    // the close.
    uiTimer_.stop();
    animationTimer_.stop();
    opening_->stopQueue();
    hiding_->removeTray();
    if (v.fullScreen)
        leaveFullScreen(false);

    settings::CloseState state;
    placement_->fillCloseState(state);
    state.proxyInForce = proxyInForce();
    state.bands = bars_->currentBands();
    state.statusBarVisible = bars_->isBandVisible(cmd::StatusBar);
    state.tabBandVisible = bars_->isBandVisible(cmd::TabBand);
    // Collected before closeAll, which would leave no open pages to list.
    state.openPages = pagesToResume();
    store_.saveAtClose(state);

    store_.writeRunning(false);
    if (pages_)
        pages_->closeAll();
    return true;
}

}  // namespace frame
