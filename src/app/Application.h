#pragma once

#include "app/AppTexts.h"
#include "app/CommandLine.h"
#include "app/Rooms.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <functional>
#include <memory>

namespace platform {
class InstanceChannel;
}
namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace favorites {
class FavoritesCommands;
}
namespace history {
class HistoryRoom;
}
namespace language {
class LanguageCatalogs;
}

namespace app {

class IdleHook;
class PageResume;
class Termination;

// The application object: start-up in its fixed order (the single-instance decision, the
// settings, the rooms, the first windows, the idle work) and the end of the run.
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
        QString settingsDir;   // Paravel.ini and its side files; empty: the program folder
        static Places forThisProcess();
    };

    using BrowserFactory = Rooms::BrowserFactory;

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
    frame::CMainFrame* mainFrame() const { return rooms_ ? &rooms_->frame() : nullptr; }
    favorites::FavoritesCommands* favorites() const { return rooms_ ? &rooms_->favorites() : nullptr; }
    history::HistoryRoom* history() const { return rooms_ ? &rooms_->history() : nullptr; }
    frame::PageWindowList* pageWindows() const { return rooms_ ? &rooms_->pages() : nullptr; }
    QString socketPath() const;

    static constexpr const char* kResumeQuestion = kResumeQuestionText;  // string 169

private:
    void loadLanguage(const settings::SettingsPaths& paths);
    void openFirstWindows(const CommandLine& line);
    void watchIdle();
    bool endStartup();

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
    std::unique_ptr<Termination> termination_;
    std::unique_ptr<Rooms> rooms_;
    std::unique_ptr<PageResume> resume_;
    std::unique_ptr<platform::InstanceChannel> channel_;
    std::unique_ptr<IdleHook> idle_;
    bool firstInstance_ = false;
    int exitCode_ = 0;
};

}  // namespace app
