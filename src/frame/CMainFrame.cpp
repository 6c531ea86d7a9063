#include "frame/CMainFrame.h"

#include "command/CommandIds.h"
#include "frame/CStatusBarWithProgress.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/FrameCaption.h"
#include "frame/FrameGeometry.h"
#include "frame/WindowArrangement.h"
#include "command/ToolButtonTable.h"
#include "platform/InternetShortcut.h"
#include "platform/GlobalHotKey.h"
#include "platform/Shell.h"
#include "platform/WindowManager.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHostInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QNetworkProxy>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QToolBar>

namespace frame {


namespace {

// The bars full screen hides and brings back.
const int kFullScreenBars[] = {cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar, cmd::AddressBar,
                               cmd::StatusBar};

}  // namespace

CMainFrame::CMainFrame(Services services, QWidget* parent)
    : QMainWindow(parent),
      store_(services.store),
      prompter_(services.prompter),
      shell_(services.shell),
      handover_(services.handover),
      router_(commands_),
      opener_({[this](const QString& program) { shell_.open(program); },
               [this](const QString& address) {
                   // The pages of a batch keep its order, each after the one before, as the
                   // pages of a resumed session do, whatever NextTab says.
                   if (pages_)
                       pages_->setNextTabSuspended(true);
                   openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, address, nullptr, false});
                   if (pages_)
                       pages_->setNextTabSuspended(false);
               }})
{
    setWindowTitle(QApplication::applicationName());
    setAcceptDrops(true);

    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdi_);
    arrangement_ = new WindowArrangement(mdi_);
    new FrameCaption(this, mdi_);

    setStatusBar(new CStatusBarWithProgress);
    registerCommands();
    menus_ = new FrameMenus(router_, this, this);
    bars_ = new FrameBars(this, router_, this);
    bars_->create(menus_->menuBar(), store_.values(), toolBarOrder(store_.readToolBarButtons()));

    connect(&animationTimer_, &QTimer::timeout, this, &CMainFrame::animationTick);
    animationTimer_.start(250);
    connect(&uiTimer_, &QTimer::timeout, this, &CMainFrame::uiTick);
    connect(&openTimer_, &QTimer::timeout, this, &CMainFrame::openTick);
    hostName_ = QHostInfo::localHostName();

    hotKey_ = new platform::GlobalHotKey(this);
    connect(hotKey_, &platform::GlobalHotKey::pressed, this, &CMainFrame::onBossKey);
    hotKey_->registerKey();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::registerCommands()
{
    auto toggleBand = [this](int id) -> Command {
        return {id, [this, id] { bars_->setBandVisible(id, !bars_->isBandVisible(id)); },
                [this, id] { return CommandState{true, bars_ && bars_->isBandVisible(id)}; }};
    };
    std::vector<Command> table = {
        {cmd::Exit, [this] { close(); }, {}},
        {cmd::FullScreen,
         [this] {
             if (fullScreen_.active)
                 leaveFullScreen(true);
             else
                 enterFullScreen();
         },
         [this] { return CommandState{true, store_.values().fullScreen}; }},
        {cmd::Hidden, [this] { hideForBossKey(); }, {}},
        {cmd::StopOpenWindows, [this] {
             opener_.clear();
             openTimer_.stop();
         },
         {}},
        {cmd::Cascade, [this] { arrangement_->cascade(); }, {}},
        {cmd::TileHorizontal, [this] { arrangement_->tile(true); }, {}},
        {cmd::TileVertical, [this] { arrangement_->tile(false); }, {}},
        {cmd::NoScrollText,
         [this] { store_.toggle(&settings::Settings::disScrollText); },
         [this] { return CommandState{true, store_.values().disScrollText}; }},
        {cmd::About,
         [this] { prompter_.inform(QString::fromUtf8(settings::kVersionText)); }, {}},
    };
    for (int id : {cmd::ToolBar, cmd::AddressBar, cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar,
                   cmd::TabBand, cmd::StatusBar})
        table.push_back(toggleBand(id));
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        table.push_back({cmd::SystemButtonFirst + i,
                         [this, k] {
                             auto flags = store_.values().winButtons;
                             flags[k] = !flags[k];
                             store_.set(&settings::Settings::winButtons, flags);
                         },
                         [this, k] { return CommandState{true, store_.values().winButtons[k]}; }});
    }
    commands_.add(std::move(table));
    store_.watch(&settings::Settings::winButtons, this,
                 [this] { bars_->showSystemButtons(store_.values().winButtons); });
}

bool CMainFrame::addCommandTable(const CommandTable* table)
{
    std::vector<int> clashes;
    if (router_.addTable(table, &clashes))
        return true;
    QStringList ids;
    for (int id : clashes)
        ids << QString::number(id);
    qCritical("Command table refused: ids %s already have a handler", qPrintable(ids.join(QLatin1Char(' '))));
    Q_ASSERT_X(false, "CMainFrame::addCommandTable", "a command id handled twice");
    return false;
}

void CMainFrame::showAtStart()
{
    const settings::Settings& v = store_.values();
    setGeometry(frameStartRect(QRect(v.left, v.top, v.width, v.height), availableArea()));
    if (v.zoomed)
        showMaximisedFrame();
    else
        show();
}

QRect CMainFrame::availableArea() const
{
    return screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CMainFrame::showMaximisedFrame()
{
    showMaximized();
    // Without a window manager nobody sizes a maximised window, and the window system may
    // report it as normal again: the frame covers the free area itself and remembers that
    // it is maximised (its own rectangle stays the stored one).
    coversArea_ = !platform::windowManagerRuns();
    if (coversArea_)
        setGeometry(availableArea());
}

bool CMainFrame::frameMaximised() const
{
    return isMaximized() || (coversArea_ && !isMinimized() && !fullScreen_.active);
}

void CMainFrame::openPageWindow(const OpenRequest& request)
{
    if (pages_)
        pages_->open(request);
}

void CMainFrame::queueOpen(const QStringList& items)
{
    opener_.enqueue(items);
    if (!opener_.empty() && !openTimer_.isActive())
        openTimer_.start(SequentialOpener::tickMs(store_.values().interval));
}

void CMainFrame::openTick()
{
    if (!opener_.tick(store_.values().interval))
        openTimer_.stop();
}

void CMainFrame::post(FrameMessage message, const QVariant& param)
{
    QCoreApplication::postEvent(this, new FrameEvent(message, param));
}

bool CMainFrame::event(QEvent* e)
{
    if (!FrameEvent::isFrameEvent(e))
        return QMainWindow::event(e);
    auto* fe = static_cast<FrameEvent*>(e);
    switch (fe->message()) {
    case WM_OPEN_HANDOVER: openHandover(); break;
    case WM_FINISH_STARTUP: finishStartup(); break;
    case WM_TRAY_NOTIFY: trayActivated(); break;
    case WM_REBUILD_FAVORITES_MENU: emit favoritesRebuildDue(); break;
    default:
        if (pages_)
            pages_->handleFrameMessage(fe->message(), fe->param());
        break;
    }
    return true;
}

void CMainFrame::finishStartup()
{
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
    const UiRefreshCycle::Tick t = uiCycle_.tick(visible, isActiveWindow() || QApplication::activeWindow() == nullptr);
    if (!visible)
        return;
    if (t.refreshAll) {
        menus_->refreshAll();
        bars_->refreshSystemButtons();
        bars_->refreshToolBar();
        emit statusPanesDue();
    }
    if (t.writeLastVisit && pages_)
        store_.writeLastVisit(pages_->addressesInTabOrder());
}

void CMainFrame::animationTick()
{
    if (!store_.values().animateIcon || !pages_)
        return;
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
    if (request == "MODAL")
        return QApplication::activeModalWidget() ? "1" : "0";
    if (request == "HANDOVER") {
        openHandover();
        return "OK";
    }
    if (request == "ACTIVATE") {
        if (hiddenMark_)
            onBossKey();  // without a global hot key, starting the program again brings it back
        else if (isMinimized() && !tray_)
            showRestored();
        raise();
        activateWindow();
        return "OK";
    }
    return "?";
}

void CMainFrame::openHandover()
{
    // No block, or an empty one: a request that hands nothing over opens nothing.
    QByteArray text;
    if (!handover_.take(&text) || text.trimmed().isEmpty())
        return;
    if (store_.values().sysTray && isHidden() && tray_) {
        removeTray();
        showRestored();
    }
    const QString target = platform::resolveShortcut(QString::fromUtf8(text), false);
    openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, target, nullptr, true});
}

void CMainFrame::openDroppedFiles(const QStringList& paths, bool ctrlHeld)
{
    bool first = true;
    for (QString path : paths) {
        if (path.right(4).toLower() == QLatin1String(".url"))
            path = platform::resolveShortcut(path, true);
        else if (path.endsWith(QLatin1String(".lnk")) && QFileInfo(path).isSymLink())
            path = QFileInfo(path).symLinkTarget();
        if (first && !ctrlHeld && pages_ && pages_->hasActive() && pages_->loadInActive(path)) {
            first = false;
            continue;
        }
        first = false;
        openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, path, nullptr, false});
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls())
        paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    openDroppedFiles(paths, e->modifiers() & Qt::ControlModifier);
    e->acceptProposedAction();
}

void CMainFrame::enterFullScreen()
{
    if (pages_ && pages_->hasActive())
        goFullScreen();
}

void CMainFrame::startInFullScreen()
{
    goFullScreen();
}

void CMainFrame::goFullScreen()
{
    if (fullScreen_.active)
        return;
    fullScreen_.bars.clear();
    for (int id : kFullScreenBars) {
        fullScreen_.bars.append({id, bars_->isBandVisible(id)});
        bars_->setBandVisible(id, false);
    }
    fullScreen_.geometry = normalGeometry();
    fullScreen_.wasMaximised = frameMaximised();
    fullScreen_.childWasMaximised = -1;
    if (pages_ && pages_->hasActive()) {
        fullScreen_.childWasMaximised = pages_->activeIsMaximised() ? 1 : 0;
        pages_->setActiveMaximised(true);
    }
    // Without a window manager nobody resizes a full-screen window: cover the screen first
    // (a geometry set afterwards would end the full-screen state).
    if (QScreen* s = screen())
        setGeometry(s->geometry());
    showFullScreen();
    fullScreen_.active = true;
    store_.values().fullScreen = true;
}

void CMainFrame::leaveFullScreen(bool clearFlag)
{
    if (!fullScreen_.active)
        return;
    if (fullScreen_.wasMaximised) {
        showMaximisedFrame();
    } else {
        coversArea_ = false;
        showNormal();
    }
    for (const auto& [id, visible] : fullScreen_.bars)
        bars_->setBandVisible(id, visible);
    if (!fullScreen_.wasMaximised && fullScreen_.geometry.isValid())
        setGeometry(fullScreen_.geometry);
    if (pages_ && fullScreen_.childWasMaximised >= 0)
        pages_->setActiveMaximised(fullScreen_.childWasMaximised == 1);
    fullScreen_.active = false;
    if (clearFlag)
        store_.values().fullScreen = false;
}

bool CMainFrame::passwordGate()
{
    if (!pages_ || !pages_->activeIsProtected())
        return true;
    const auto password = prompter_.askPassword(frameText(kInputPassword));
    if (!password)
        return false;
    if (!pages_->letInActive(*password)) {
        prompter_.inform(frameText(kPasswordIncorrect));
        return false;
    }
    letIn_ = true;
    return true;
}

void CMainFrame::hideForBossKey()
{
    if (!isVisible())
        return;
    hide();
    hotKey_->registerKey();
    hiddenMark_ = true;
}

void CMainFrame::onBossKey()
{
    if (!hiddenMark_) {
        hideForBossKey();
        return;
    }
    showMinimized();
    raise();
    if (passwordGate()) {
        hiddenMark_ = false;
        showRestored();
        activateWindow();
    }
}

void CMainFrame::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (isMinimized() == bool(old & Qt::WindowMinimized))
        return;
    if (isMinimized() && store_.values().sysTray)
        QTimer::singleShot(0, this, &CMainFrame::minimiseToTray);
    // The window system reports the frame's own state changes again a little later; the
    // password question is decided once, on the state the frame settles in.
    if (!stateCheckPending_) {
        stateCheckPending_ = true;
        QTimer::singleShot(0, this, &CMainFrame::checkRestore);
    }
}

void CMainFrame::checkRestore()
{
    stateCheckPending_ = false;
    if (isMinimized()) {
        letIn_ = false;
        return;
    }
    // Restoring a frame whose active page window is protected needs its password, once: the
    // boss key and the tray icon have asked already when they restore it.
    if (!isVisible() || tray_ || hiddenMark_ || letIn_)
        return;
    if (!passwordGate())
        showMinimized();
}

void CMainFrame::showRestored()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void CMainFrame::minimiseToTray()
{
    // Without a notification area a hidden frame could never be brought back: it stays
    // minimised on the task bar instead.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !isMinimized())
        return;
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QApplication::applicationName());
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            post(WM_TRAY_NOTIFY);
    });
    tray_->show();
    hide();
}

void CMainFrame::trayActivated()
{
    show();
    raise();
    if (passwordGate()) {
        removeTray();
        showRestored();
        activateWindow();
    }
}

void CMainFrame::removeTray()
{
    if (tray_) {
        tray_->hide();
        tray_->deleteLater();
        tray_ = nullptr;
    }
}

bool CMainFrame::proxyInForce() const
{
    const auto type = QNetworkProxy::applicationProxy().type();
    return type != QNetworkProxy::NoProxy && type != QNetworkProxy::DefaultProxy;
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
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
    hotKey_->unregisterKey();
    settings::Settings& v = store_.values();
    if (ask && pages_ && pages_->count() > 0 && v.confirmExit &&
        !prompter_.askYesNo(frameText(kExitQuestion)))
        return false;
    closed_ = true;
    emit closingDown();
    uiTimer_.stop();
    animationTimer_.stop();
    openTimer_.stop();
    removeTray();
    if (v.fullScreen)
        leaveFullScreen(false);

    settings::CloseState state;
    state.show = frameMaximised() ? settings::CloseState::Maximised
                               : isMinimized() ? settings::CloseState::Minimised : settings::CloseState::Normal;
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    state.top = r.top();
    state.left = r.left();
    state.width = r.width();
    state.height = r.height();
    state.proxyInForce = proxyInForce();
    state.bands = bars_->currentBands();
    state.statusBarVisible = bars_->isBandVisible(cmd::StatusBar);
    state.tabBandVisible = bars_->isBandVisible(cmd::TabBand);
    if (pages_)
        state.openPages = pages_->addressesInTabOrder();
    store_.saveAtClose(state);

    for (settings::ExternalUtility& u : v.utilities) {
        if (u.processId != 0 && u.closeWithProgram)
            shell_.askToClose(u.processId);
    }
    store_.writeRunning(false);
    if (pages_)
        pages_->closeAll();
    return true;
}

}  // namespace frame
