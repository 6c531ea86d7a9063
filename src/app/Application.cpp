#include "app/Application.h"

#include "app/IdleHook.h"
#include "app/InstanceHandover.h"
#include "app/PageResume.h"
#include "app/ServerRegistration.h"
#include "app/StartupPlan.h"
#include "app/Termination.h"
#include "command/CommandIds.h"
#include "desktop/DesktopRoom.h"
#include "desktop/UtilityCommands.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "frame/CMainFrame.h"
#include "language/LanguageCatalogs.h"
#include "platform/InternetShortcut.h"
#include "platform/PrivateFolder.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/instance/RuntimeDir.h"
#include "settings/SettingsFolder.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

namespace app {

Application::Places Application::Places::forThisProcess()
{
    Places p;
    p.programDir = QCoreApplication::applicationDirPath();
    p.settingsDir = settings::SettingsFolder::forThisUser(p.programDir).dir;
    p.runtimeDir = platform::privateRuntimeDir();
    p.handoverFile = p.runtimeDir.isEmpty() ? QString() : platform::HandoverBlock::fileIn(p.runtimeDir);
    p.registryFile = platform::Registry::defaultPath();
    p.favoritesDir = favorites::FavoritePlaces::defaultRoot();
    // The program's folders among the user's own: its settings and records (history, cookies,
    // form data, the engine's cache) are for the user's eyes alone.
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/paravel"),
          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/paravel"),
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
          QStandardPaths::writableLocation(QStandardPaths::CacheLocation)}) {
        if (!folder.startsWith(QLatin1Char('/')))
            continue;  // no such base folder here
        platform::makePrivateFolder(folder);
    }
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
    rooms_.reset();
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
        const bool add = line.action == CommandLine::Action::RegServer;
        exitCode_ = registerServer(registry_, add, QCoreApplication::applicationFilePath()) ? 0 : 1;
        return false;
    }

    // Termination is watched from the start: SIGTERM while start-up asks its question ends
    // the run through the close sequence instead of killing the process half-way.
    termination_ = std::make_unique<Termination>(*prompter_);

    // The instance semaphore: held for the life of the first copy.
    firstInstance_ = !places_.runtimeDir.isEmpty() && instanceLock_.tryLock();
    const settings::SettingsPaths paths = settings::SettingsPaths::forFolders(
        places_.programDir, places_.settingsDir.isEmpty() ? places_.programDir : places_.settingsDir);
    // An installed copy: a user's first start takes the defaults installed beside the program.
    if (paths.settingsDir != paths.programDir)
        settings::seedSettingsFolder(paths.programDir, paths.settingsDir);
    loadLanguage(paths);

    store_ = std::make_unique<settings::SettingsStore>(paths, registry_);
    if (const auto note = registry_.setAsideDamagedFile())
        store_->problems().tell(*note);
    // Counted among the copies on this Paravel.ini before anything is read: a copy that is
    // closing last finishes writing the pages to resume and the Running mark first.
    store_->joinUsers();
    store_->initialise();
    // Until the first windows are open, a close keeps the previous run's pages and mark.
    store_->keepPreviousRun(true);

    if (!firstInstance_ && !places_.runtimeDir.isEmpty()) {
        switch (handOverToRunningCopy(line, {places_.runtimeDir, socketPath(), store_->values().oneInstance,
                                             instanceLock_, handover_, *prompter_})) {
        case Handover::Done: exitCode_ = 0; return false;
        case Handover::Failed: exitCode_ = 1; return false;
        case Handover::TakeOver: firstInstance_ = true; break;
        case Handover::StartAlone: break;
        }
    }

    store_->loadAll();
    rooms_ = std::make_unique<Rooms>(
        Rooms::Services{*store_, *prompter_, *shell_, handover_, registry_, places_.favoritesDir, places_.historyFile},
        browsers_);
    frame::CMainFrame& frame = rooms_->frame();
    termination_->setFrame(&frame);

    // The mark of the running copy. A second full copy (OneInstance off) leaves the mark to
    // the first, which keeps receiving what later copies hand over.
    if (firstInstance_) {
        channel_ = std::make_unique<platform::InstanceChannel>(socketPath());
        channel_->listen([f = &frame](const QByteArray& request) { return f->answerInstanceRequest(request); });
    }

    settings::Settings& v = store_->values();
    QDir::setCurrent(v.defaultDir);
    store_->mirrorSaveDirectory();
    frame.showAtStart();

    if (!firstInstance_)
        v.running = false;  // a second copy never offers to resume

    // Files that could not be read (or were moved aside) are told now that the window shows.
    store_->problems().setSink([this](const QString& text) { termination_->tellFileProblem(text); });
    if (termination_->requested())
        return endStartup();

    openFirstWindows(line);
    if (termination_->requested())
        return endStartup();
    store_->keepPreviousRun(false);

    if (v.fullScreen)
        frame.startInFullScreen();
    frame.post(frame::WM_FINISH_STARTUP);
    store_->writeRunning(true);

    watchIdle();
    termination_->setRunning();
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, &frame,
                         [f = &frame](QSessionManager&) { f->closeForSessionEnd(); });
    }
    return true;
}

// A termination arrived while start-up ran: the close sequence (when there is a frame to
// close), and the process ends without entering the event loop.
bool Application::endStartup()
{
    termination_->closeFrame();
    exitCode_ = 0;
    return false;
}

void Application::loadLanguage(const settings::SettingsPaths& paths)
{
    // Before any window exists, so that every menu, dialog and message is made in the chosen
    // language; it stays for the whole run (a change of LTLanguage.ini counts at the next start).
    language_ = std::make_unique<language::LanguageCatalogs>();
    language_->load(paths.programDir, paths.settingsDir);
}

void Application::openFirstWindows(const CommandLine& line)
{
    using frame::OpenRequest;
    frame::CMainFrame& frame = rooms_->frame();
    if (line.action == CommandLine::Action::OpenFile) {
        frame.openPageWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, platform::resolveShortcut(line.argument, true),
                              nullptr, false});
        return;
    }
    const settings::Settings& v = store_->values();
    const StartupAction action =
        planStartup(v.goHome, v.running, [this] { return prompter_->askYesNo(QCoreApplication::translate("app", kResumeQuestion)); });
    if (termination_->requested())
        return;  // the question was closed by a termination, not answered
    auto postCommand = [&frame](int id) {
        QTimer::singleShot(0, &frame, [f = &frame, id] { f->runCommand(id); });
    };
    switch (action) {
    case StartupAction::Resume:
        resume_ = std::make_unique<PageResume>(frame, [this] { return termination_->requested(); });
        frame.setPagesStillToOpen([resume = resume_.get()] { return resume->stillToOpen(); });
        resume_->open(store_->readLastVisit());
        break;
    case StartupAction::Blank: postCommand(cmd::NewBlank); break;
    case StartupAction::Home: postCommand(cmd::NewHome); break;
    case StartupAction::StartFolder: postCommand(cmd::OpenStartFolder); break;
    case StartupAction::MostFavorites:
        // The most favorites of the start folder (not of the links folder).
        QTimer::singleShot(0, &frame, [favorites = &rooms_->favorites()] { favorites->openStartFolder(true); });
        break;
    case StartupAction::StartGroup: postCommand(cmd::OpenStartupGroup); break;
    case StartupAction::Nothing: break;
    }
}

// The idle work: the favorites menu rebuilt, the utilities that start with the program, and
// the settings saved in the background.
void Application::watchIdle()
{
    frame::CMainFrame& frame = rooms_->frame();
    IdleHook::Hooks hooks;
    hooks.favoritesRebuildState = [this] { return rooms_ ? rooms_->frame().favoritesRebuildState() : -1; };
    hooks.resetFavoritesRebuildState = [this] { rooms_->frame().setFavoritesRebuildState(0); };
    hooks.postFavoritesRebuild = [this] { rooms_->frame().post(frame::WM_REBUILD_FAVORITES_MENU); };
    hooks.utilityCount = [this] { return store_->values().utilities.size(); };
    hooks.startsWithProgram = [this](size_t i) { return store_->values().utilities[i].startWithProgram; };
    hooks.startUtility = [this](size_t i) { rooms_->desktop().utilities().startWithProgram(i); };
    hooks.saveRequested = [this] { return store_->saveRequested(); };
    hooks.startBackgroundSave = [this] { store_->startBackgroundSave(); };
    idle_ = std::make_unique<IdleHook>(std::move(hooks), firstInstance_);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &frame, [this] { idle_->onIdle(); });
}

}  // namespace app
