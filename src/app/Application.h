#pragma once

#include "app/CommandLine.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QDeadlineTimer>

#include <functional>
#include <memory>

namespace platform {
class InstanceChannel;
}
namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace desktop {
class DesktopRoom;
}
namespace favorites {
class FavoritePlaces;
class FavoritesCommands;
}
namespace history {
class HistoryRoom;
}
namespace filter {
class ContentFilter;
}
namespace page {
class EngineDownloads;
class CWebBrowser2;
class ProfileStores;
}
class QWebEngineProfile;
namespace language {
class LanguageCatalogs;
}

namespace app {

class IdleHook;
class TerminationWatcher;

// The application object: start-up in its fixed order, the single-instance decision and the
// hand-over to a running copy, the idle work, and the end of the run.
class Application {
public:
    // Where everything lives; tests point these at folders of their own.
    struct Places {
        QString programDir;    // the folder of the executable
        QString runtimeDir;    // private folder of the lock, mutex, socket and hand-over block
        QString handoverFile;  // the hand-over block, in runtimeDir
        QString registryFile;
        QString favoritesDir;  // the favorites folder; empty: $XDG_DATA_HOME/paravel/Favorites
        QString historyFile;   // the history database; empty: $XDG_DATA_HOME/paravel/History.db
        static Places forThisProcess();
    };

    using BrowserFactory = std::function<page::CWebBrowser2*()>;

    // Without a browser factory, pages are shown by Qt WebEngine.
    Application(Places places, ui::Prompter* prompter = nullptr, platform::Shell* shell = nullptr,
                BrowserFactory browsers = {});
    ~Application();

    // Runs start-up. True: the browser runs (enter the event loop). False: the process ends
    // now (a second copy handed over, a switch was done, or start-up failed) with exitCode().
    bool start(const CommandLine& line);
    int exitCode() const { return exitCode_; }

    bool firstInstance() const { return firstInstance_; }
    settings::SettingsStore& store() { return *store_; }
    frame::CMainFrame* mainFrame() const { return frame_.get(); }
    favorites::FavoritesCommands* favorites() const { return favorites_; }
    history::HistoryRoom* history() const { return history_; }
    frame::PageWindowList* pageWindows() const { return pages_; }
    QString socketPath() const;

    static const char* const kResumeQuestion;  // string 169

private:
    void loadLanguage();
    bool handOver(const CommandLine& line);
    bool registerServer(bool add);
    void openFirstWindows(const CommandLine& line);
    void resume();
    // Opens pages[next] and leaves the rest to the next pass of the event loop.
    void resumeFrom(const QStringList& pages, int next);
    void resumeAfterFirst(const QStringList& pages, QDeadlineTimer headStart);
    void startUtility(size_t index);
    void onTermination();
    bool endStartup();
    void tellFileProblem(const QString& text);

    Places places_;
    std::unique_ptr<ui::DialogPrompter> ownPrompter_;
    ui::Prompter* prompter_;
    platform::Shell ownShell_;
    platform::Shell* shell_;
    platform::Registry registry_;
    platform::HandoverBlock handover_;
    platform::FileLock instanceLock_;
    std::unique_ptr<language::LanguageCatalogs> language_;
    std::unique_ptr<settings::SettingsStore> store_;
    BrowserFactory browsers_;
    QWebEngineProfile* profile_ = nullptr;
    page::EngineDownloads* engineDownloads_ = nullptr;  // owned by the frame
    filter::ContentFilter* contentFilter_ = nullptr;  // owned by the frame
    std::unique_ptr<favorites::FavoritePlaces> favoritePlaces_;
    favorites::FavoritesCommands* favorites_ = nullptr;  // owned by the frame
    desktop::DesktopRoom* desktop_ = nullptr;  // owned by the frame
    history::HistoryRoom* history_ = nullptr;  // owned by the frame
    std::unique_ptr<page::ProfileStores> profileStores_;
    std::unique_ptr<frame::CMainFrame> frame_;
    frame::PageWindowList* pages_ = nullptr;  // owned by the frame
    std::unique_ptr<platform::InstanceChannel> channel_;
    std::unique_ptr<IdleHook> idle_;
    std::unique_ptr<TerminationWatcher> termination_;
    bool firstInstance_ = false;
    bool running_ = false;     // start-up is over: the event loop runs the program
    bool terminated_ = false;  // SIGTERM (or SIGINT, SIGHUP) arrived
    int exitCode_ = 0;
};

}  // namespace app
