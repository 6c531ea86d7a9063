#pragma once

#include <functional>

namespace favorites {
class FavoritesCommands;
}
namespace frame {
class CMainFrame;
}
namespace history {
class HistoryRoom;
}
namespace page {
class CWebBrowser2;
}
namespace settings {
class SettingsStore;
}

namespace explorer {

class ExplorerCommands;

// The rooms whose trees the bar shows; a room left out gives an empty pane.
struct TreeRooms {
    favorites::FavoritesCommands* favorites = nullptr;
    history::HistoryRoom* history = nullptr;
};

// Puts the explorer bar into the frame: its pane commands and their panes. `browsers` makes
// the engine's pages of the Search and Resource panes.
ExplorerCommands* install(frame::CMainFrame& frame, settings::SettingsStore& store,
                          std::function<page::CWebBrowser2*()> browsers, TreeRooms rooms);

}  // namespace explorer
