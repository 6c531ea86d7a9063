#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class HandoverBlock;
class Registry;
class Shell;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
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

namespace app {

// The main frame and every room in it, built in the order they depend on each other and wired
// together: the page windows first, then the commands, bars and rooms that work on them. Holds
// what the frame does not own.
class Rooms {
public:
    using BrowserFactory = std::function<page::CWebBrowser2*()>;

    struct Services {
        settings::SettingsStore& store;
        ui::Prompter& prompter;
        platform::Shell& shell;
        const platform::HandoverBlock& handover;
        platform::Registry& registry;
        QString favoritesDir;  // empty: the default favorites folder
        QString historyFile;   // empty: the default history database
    };

    // Without a browser factory, pages are shown by Qt WebEngine in one profile on disk.
    Rooms(Services services, BrowserFactory browsers);
    ~Rooms();

    frame::CMainFrame& frame() const { return *frame_; }
    frame::PageWindowList& pages() const { return *pages_; }
    favorites::FavoritesCommands& favorites() const { return *favorites_; }
    history::HistoryRoom& history() const { return *history_; }
    desktop::DesktopRoom& desktop() const { return *desktop_; }

private:
    BrowserFactory browsers_;
    QWebEngineProfile* profile_ = nullptr;              // owned by the frame
    page::EngineDownloads* engineDownloads_ = nullptr;  // owned by the frame
    std::unique_ptr<filter::ContentFilter> contentFilter_;
    std::unique_ptr<favorites::FavoritePlaces> favoritePlaces_;
    favorites::FavoritesCommands* favorites_ = nullptr;  // owned by the frame
    desktop::DesktopRoom* desktop_ = nullptr;            // owned by the frame
    history::HistoryRoom* history_ = nullptr;            // owned by the frame
    std::unique_ptr<page::ProfileStores> profileStores_;
    std::unique_ptr<frame::CMainFrame> frame_;
    frame::PageWindowList* pages_ = nullptr;  // owned by the frame
};

}  // namespace app
