#pragma once

#include <functional>

namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace proxy {

// Puts the proxy commands into the frame: their tables, the menus and drop-downs, a page's
// addProxy, and the proxy of the last run back on. `engineRefresh` runs after each change of
// the process-wide proxy, so that the engine picks it up.
void install(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
             ui::Prompter& prompter, std::function<void()> engineRefresh);

}  // namespace proxy
