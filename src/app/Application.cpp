#include "app/Application.h"

#include "address/AddressBar.h"
#include "app/IdleHook.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "app/StartupPlan.h"
#include "app/TerminationWatcher.h"
#include "chrome/BarBackground.h"
#include "chrome/MainToolBar.h"
#include "chrome/MonitorPanes.h"
#include "desktop/Cleaning.h"
#include "desktop/DesktopRoom.h"
#include "desktop/UtilityCommands.h"
#include "options/OptionsCommand.h"
#include "frame/CMainFrame.h"
#include "command/CommandIds.h"
#include "filter/FilterCommands.h"
#include "downloads/DownloadList.h"
#include "explorer/ExplorerRoom.h"
#include "frame/DownloadCommands.h"
#include "frame/ToolCommands.h"
#include "frame/PageControlCommands.h"
#include "frame/PageWindowList.h"
#include "frame/WindowCommands.h"
#include "groups/GroupCommands.h"
#include "history/HistoryRoom.h"
#include "history/HistoryStore.h"
#include "language/LanguageCatalogs.h"
#include "filter/ContentFilter.h"
#include "page/EngineDownloads.h"
#include "page/EngineProfileStores.h"
#include "page/EngineProxyRefresh.h"
#include "page/WebEngineBrowser.h"
#include "platform/InternetShortcut.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/instance/RuntimeDir.h"
#include "proxy/ProxyRoom.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QStatusBar>
#include <QThread>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWebEngineProfile>

namespace app {

namespace {
// How long the page in front loads alone at resume before the others follow anyway.
constexpr qint64 kFirstPageHeadStartMs = 3000;
}  // namespace

const char* const Application::kResumeQuestion =
    QT_TRANSLATE_NOOP("app", "Do you want to resume the last visited pages?");

namespace {

const char* const kClassId = "{7D2E4A91-3C5B-4F08-9E61-B4A0C2D35F17}";
const char* const kClassName = "ParavelNSHandle Class";
const char* const kHandOverFailed = QT_TRANSLATE_NOOP("app", "App:Fail to create share memory!");

}  // namespace

Application::Places Application::Places::forThisProcess()
{
    Places p;
    p.programDir = QCoreApplication::applicationDirPath();
    p.runtimeDir = platform::privateRuntimeDir();
    p.handoverFile = p.runtimeDir.isEmpty() ? QString() : platform::HandoverBlock::fileIn(p.runtimeDir);
    p.registryFile = platform::Registry::defaultPath();
    p.favoritesDir = favorites::FavoritePlaces::defaultRoot();
    return p;
}

Application::Application(Places places, ui::Prompter* prompter, platform::Shell* shell, BrowserFactory browsers)
    : places_(std::move(places)),
      ownPrompter_(prompter ? nullptr : std::make_unique<ui::DialogPrompter>()),
      prompter_(prompter ? prompter : ownPrompter_.get()),
      shell_(shell ? shell : &ownShell_),
      registry_(places_.registryFile),
      handover_(places_.handoverFile),
      instanceLock_(places_.runtimeDir + QStringLiteral("/Paravel.lock")),
      browsers_(std::move(browsers))
{
}

Application::~Application()
{
    if (store_)
        store_->problems().setSink({});  // a save still running reports to no window
    pages_ = nullptr;
    delete engineDownloads_;  // its pages go before the profile, which the frame owns
    frame_.reset();
    channel_.reset();
    if (firstInstance_)
        handover_.remove();
}

QString Application::socketPath() const
{
    return places_.runtimeDir + QStringLiteral("/Paravel.socket");
}

bool Application::start(const CommandLine& line)
{
    if (line.action == CommandLine::Action::RegServer || line.action == CommandLine::Action::UnregServer) {
        exitCode_ = registerServer(line.action == CommandLine::Action::RegServer) ? 0 : 1;
        return false;
    }

    // Termination is watched from the start: SIGTERM while start-up asks its question ends
    // the run through the close sequence instead of killing the process half-way.
    termination_ = std::make_unique<TerminationWatcher>();
    QObject::connect(termination_.get(), &TerminationWatcher::terminationRequested, termination_.get(),
                     [this] { onTermination(); });

    // The instance semaphore: held for the life of the first copy.
    firstInstance_ = !places_.runtimeDir.isEmpty() && instanceLock_.tryLock();
    loadLanguage();

    store_ = std::make_unique<settings::SettingsStore>(places_.programDir, registry_);
    if (const auto note = registry_.setAsideDamagedFile())
        store_->problems().tell(*note);
    // Counted among the copies on this Paravel.ini before anything is read: a copy that is
    // closing last finishes writing the pages to resume and the Running mark first.
    store_->joinUsers();
    store_->initialise();
    // Until the first windows are open, a close keeps the previous run's pages and mark.
    store_->keepPreviousRun(true);

    if (!firstInstance_ && !places_.runtimeDir.isEmpty() && handOver(line))
        return false;

    store_->loadAll();
    frame_ = std::make_unique<frame::CMainFrame>(
        frame::CMainFrame::Services{*store_, *prompter_, *shell_, handover_});
    if (auto* dialogs = dynamic_cast<ui::DialogPrompter*>(prompter_))
        dialogs->setParent(frame_.get());
    if (!browsers_) {
        // One profile on disk for every page: cookies and cache last between runs.
        profile_ = new QWebEngineProfile(QStringLiteral("Paravel"), frame_.get());
        browsers_ = [this] { return new page::WebEngineBrowser(profile_); };
    }
    auto* downloadList = new downloads::DownloadList({}, frame_.get());
    new frame::DownloadCommands(*frame_, *downloadList, *store_, *shell_);
    if (profile_) {
        engineDownloads_ = new page::EngineDownloads(profile_, *store_, *prompter_, *downloadList, frame_.get());
        QObject::connect(engineDownloads_, &page::EngineDownloads::status, frame_.get(),
                         [this](const QString& text) { frame_->statusBar()->showMessage(text); });
    }
    pages_ = new frame::PageWindowList(*frame_, *store_, *prompter_, browsers_);
    auto* windowCommands = new frame::WindowCommands(*frame_, *pages_, *store_);
    new groups::GroupCommands(*frame_, *pages_, *windowCommands, *store_, *prompter_);
    auto* addressBar = new address::AddressBar(*frame_, *pages_, *store_, *prompter_, registry_);
    contentFilter_ = new filter::ContentFilter(frame_.get());
    auto* filters = new filter::FilterCommands(*pages_, pages_->popups(), *store_, *prompter_, *contentFilter_, profile_,
                                               frame_.get());
    frame_->addCommandTable(&filters->commands());
    QObject::connect(frame_.get(), &frame::CMainFrame::startupFinishedSignal, filters, &filter::FilterCommands::startupFinished);
    QObject::connect(frame_.get(), &frame::CMainFrame::closingDown, filters, &filter::FilterCommands::closingDown);
    new frame::PageControlCommands(*frame_, *pages_, *store_, *prompter_);
    new chrome::MonitorPanes(*frame_, *store_);
    auto* toolBar = new chrome::MainToolBar(*frame_, *store_, *prompter_);
    new chrome::BarBackground(*frame_, *store_);
    new options::OptionsCommand(*frame_, *store_, *prompter_);
    favoritePlaces_ = std::make_unique<favorites::FavoritePlaces>(
        places_.favoritesDir.isEmpty() ? favorites::FavoritePlaces::defaultRoot() : places_.favoritesDir, registry_);
    favorites_ = new favorites::FavoritesCommands(*frame_, *pages_, *store_, *prompter_, *shell_, *favoritePlaces_);
    favorites_->setUrlTables({[addressBar](const QString& name, const QString& url) { addressBar->addAlias(name, url); },
                              [addressBar](const QString& url) { addressBar->addShortcut(url); }});
    pages_->support().setExternalHandler(
        QStringLiteral("addFavorite"),
        [this](page::CParavelView& view, const QStringList& arguments, const QString& origin) {
            favorites_->addFavoriteFromPage(view, arguments.value(0), arguments.value(1), origin);
        });
    history_ = new history::HistoryRoom(*frame_, *pages_, *store_, *prompter_, *favorites_,
                                        places_.historyFile.isEmpty() ? history::HistoryStore::defaultPath()
                                                                      : places_.historyFile);
    proxy::install(*frame_, *pages_, *store_, *prompter_, page::engineProxyRefresher(profile_), *addressBar);
    auto* toolCommands = new frame::ToolCommands(*frame_, *pages_, *store_, *prompter_, browsers_);
    if (profile_) {
        profileStores_ = std::make_unique<page::EngineProfileStores>(profile_);
        // Every request of the pages names the program and its version.
        page::addUserAgentToken(profile_, QStringLiteral("Paravel/") + QCoreApplication::applicationVersion());
    }
    desktop_ = new desktop::DesktopRoom(
        {*frame_, *store_, *prompter_, *shell_, toolCommands->pageAccess(), profileStores_.get()});
    desktop_->fillToolBar(*toolBar);
    explorer::install(*frame_, *store_, browsers_, {favorites_, history_});
    desktop_->cleaning().setHistoryClearing([history = QPointer<history::HistoryRoom>(history_)] {
        if (history)
            history->store().clearAll();
    });

    // The mark of the running copy. A second full copy (OneInstance off) leaves the mark to
    // the first, which keeps receiving what later copies hand over.
    if (firstInstance_) {
        channel_ = std::make_unique<platform::InstanceChannel>(socketPath());
        channel_->listen([this](const QByteArray& request) { return frame_->answerInstanceRequest(request); });
    }

    settings::Settings& v = store_->values();
    QDir::setCurrent(v.defaultDir);
    store_->mirrorSaveDirectory();
    frame_->showAtStart();

    if (!firstInstance_)
        v.running = false;  // a second copy never offers to resume

    // Files that could not be read (or were moved aside) are told now that the window shows.
    store_->problems().setSink([this](const QString& text) { tellFileProblem(text); });
    if (terminated_)
        return endStartup();

    openFirstWindows(line);
    if (terminated_)
        return endStartup();
    store_->keepPreviousRun(false);

    if (v.fullScreen)
        frame_->startInFullScreen();
    frame_->post(frame::WM_FINISH_STARTUP);
    store_->writeRunning(true);

    IdleHook::Hooks hooks;
    hooks.favoritesRebuildState = [this] { return frame_ ? frame_->favoritesRebuildState() : -1; };
    hooks.resetFavoritesRebuildState = [this] { frame_->setFavoritesRebuildState(0); };
    hooks.postFavoritesRebuild = [this] { frame_->post(frame::WM_REBUILD_FAVORITES_MENU); };
    hooks.utilityCount = [this] { return store_->values().utilities.size(); };
    hooks.startsWithProgram = [this](size_t i) { return store_->values().utilities[i].startWithProgram; };
    hooks.startUtility = [this](size_t i) { startUtility(i); };
    hooks.saveRequested = [this] { return store_->saveRequested(); };
    hooks.startBackgroundSave = [this] { store_->startBackgroundSave(); };
    idle_ = std::make_unique<IdleHook>(std::move(hooks), firstInstance_);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, frame_.get(), [this] { idle_->onIdle(); });

    running_ = true;
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, frame_.get(),
                         [this](QSessionManager&) { frame_->closeForSessionEnd(); });
    }
    return true;
}

void Application::onTermination()
{
    terminated_ = true;
    if (!running_) {
        // Start-up waits in a dialog (the resume question): close it; start() sees the mark
        // and ends the run.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    frame_->closeForSessionEnd();
    QCoreApplication::quit();
}

// A termination arrived while start-up ran: the close sequence (when there is a frame to
// close), and the process ends without entering the event loop.
bool Application::endStartup()
{
    if (frame_)
        frame_->closeForSessionEnd();
    exitCode_ = 0;
    return false;
}

// Said at the moment: through the one door for messages, on the user-interface thread. While
// the program is ending on a termination nobody may be there to answer a dialog, so the text
// goes to the status bar and the error output instead.
void Application::tellFileProblem(const QString& text)
{
    if (!frame_)
        return;
    if (QThread::currentThread() != frame_->thread()) {
        QMetaObject::invokeMethod(frame_.get(), [this, text] { tellFileProblem(text); }, Qt::QueuedConnection);
        return;
    }
    if (terminated_) {
        frame_->statusBar()->showMessage(text);
        qWarning("%s", qPrintable(text));
        return;
    }
    prompter_->inform(text);
}

void Application::loadLanguage()
{
    // Before any window exists, so that every menu, dialog and message is made in the chosen
    // language; it stays for the whole run (a change of LTLanguage.ini counts at the next start).
    language_ = std::make_unique<language::LanguageCatalogs>();
    language_->load(places_.programDir);
}

bool Application::handOver(const CommandLine& line)
{
    const QString socket = socketPath();
    if (line.action != CommandLine::Action::OpenFile) {
        if (!store_->values().oneInstance)
            return false;
        // One instance: bring the running copy forward instead of starting another.
        return !platform::InstanceChannel::ask(socket, "ACTIVATE").isEmpty();
    }
    instanceLock_.release();
    const QByteArray modal = platform::InstanceChannel::ask(socket, "MODAL");
    if (modal.isEmpty()) {
        exitCode_ = 0;  // no running copy answers: end quietly
        return true;
    }
    if (modal == "0") {
        platform::FileLock mutex(places_.runtimeDir + QStringLiteral("/ParavelMutex.lock"));
        mutex.lock();
        if (handover_.write(line.argument.toUtf8())) {
            platform::InstanceChannel::ask(socket, "HANDOVER");
            QByteArray untaken;
            handover_.take(&untaken);  // had the running copy not taken it, it goes now
        } else
            prompter_->inform(QCoreApplication::translate("app", kHandOverFailed));
    }
    platform::InstanceChannel::ask(socket, "ACTIVATE");
    return true;
}

void Application::openFirstWindows(const CommandLine& line)
{
    using frame::OpenRequest;
    if (line.action == CommandLine::Action::OpenFile) {
        frame_->openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, platform::resolveShortcut(line.argument, true),
                                nullptr, false});
        return;
    }
    const settings::Settings& v = store_->values();
    const StartupAction action =
        planStartup(v.goHome, v.running, [this] { return prompter_->askYesNo(QCoreApplication::translate("app", kResumeQuestion)); });
    if (terminated_)
        return;  // the question was closed by a termination, not answered
    auto postCommand = [this](int id) {
        QTimer::singleShot(0, frame_.get(), [f = frame_.get(), id] { f->runCommand(id); });
    };
    switch (action) {
    case StartupAction::Resume: resume(); break;
    case StartupAction::Blank: postCommand(cmd::NewBlank); break;
    case StartupAction::Home: postCommand(cmd::NewHome); break;
    case StartupAction::StartFolder: postCommand(cmd::OpenStartFolder); break;
    case StartupAction::MostFavorites:
        // The most favorites of the start folder (not of the links folder).
        QTimer::singleShot(0, frame_.get(), [this] { favorites_->openStartFolder(true); });
        break;
    case StartupAction::StartGroup: postCommand(cmd::OpenStartupGroup); break;
    case StartupAction::Nothing: break;
    }
}

void Application::resume()
{
    resumeFrom(store_->readLastVisit(), 0);
}

void Application::resumeFrom(const QStringList& pages, int next)
{
    // One window a pass: the first page, the one in front, is created and on its way before
    // the others, and the frame answers the user while the rest open.
    if (next >= pages.size() || terminated_)
        return;
    frame::PageWindows* windows = frame_->pageWindows();
    if (windows)
        windows->setNextTabSuspended(true);  // the tabs keep the stored order
    frame_->openPageWindow(
        {frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, pages[next], nullptr, false});
    if (windows)
        windows->setNextTabSuspended(false);
    if (next == 0)
        resumeAfterFirst(pages, QDeadlineTimer(kFirstPageHeadStartMs));
    else
        QTimer::singleShot(0, frame_.get(), [this, pages, next] { resumeFrom(pages, next + 1); });
}

// The page in front loads alone: the others would share the network, the engine's processes
// and the processor with it while the user waits for the one page they see. They follow once
// it has loaded, or after a head start when it is slow.
void Application::resumeAfterFirst(const QStringList& pages, QDeadlineTimer headStart)
{
    frame::PageWindows* windows = frame_->pageWindows();
    if (!windows || windows->allHaveLoaded() || headStart.hasExpired()) {
        QTimer::singleShot(0, frame_.get(), [this, pages] { resumeFrom(pages, 1); });
        return;
    }
    QTimer::singleShot(20, frame_.get(), [this, pages, headStart] { resumeAfterFirst(pages, headStart); });
}

void Application::startUtility(size_t index)
{
    desktop_->utilities().startWithProgram(index);
}

bool Application::registerServer(bool add)
{
    using Root = platform::Registry::Root;
    const QString classKey = QStringLiteral("CLSID\\%1").arg(QLatin1String(kClassId));
    const QStringList progIds = {QStringLiteral("Paravel.ParavelNSHandle.1"), QStringLiteral("Paravel.ParavelNSHandle")};
    if (!add) {
        registry_.deleteKey(Root::ClassesRoot, classKey);
        for (const QString& id : progIds)
            registry_.deleteKey(Root::ClassesRoot, id);
        return true;
    }
    const QString exe = QCoreApplication::applicationFilePath();
    bool ok = registry_.createKey(Root::ClassesRoot, classKey + QStringLiteral("\\LocalServer32")) &&
              registry_.writeString(Root::ClassesRoot, classKey, QString(), QLatin1String(kClassName)) &&
              registry_.writeString(Root::ClassesRoot, classKey + QStringLiteral("\\LocalServer32"), QString(), exe);
    for (const QString& id : progIds) {
        ok = ok && registry_.createKey(Root::ClassesRoot, id + QStringLiteral("\\CLSID")) &&
             registry_.writeString(Root::ClassesRoot, id, QString(), QLatin1String(kClassName)) &&
             registry_.writeString(Root::ClassesRoot, id + QStringLiteral("\\CLSID"), QString(), QLatin1String(kClassId));
    }
    return ok;
}

}  // namespace app
