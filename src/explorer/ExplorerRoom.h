#pragma once

#include <functional>

namespace frame {
class CMainFrame;
}
namespace page {
class CWebBrowser2;
}
namespace settings {
class SettingsStore;
}

namespace explorer {

class ExplorerCommands;

// Puts the explorer bar into the frame: its pane commands and their panes. `browsers` makes
// the engine's pages of the Search and Resource panes.
ExplorerCommands* install(frame::CMainFrame& frame, settings::SettingsStore& store,
                          std::function<page::CWebBrowser2*()> browsers);

}  // namespace explorer
