#pragma once

#include <functional>

namespace address {
class AddressBar;
}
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
// the process-wide proxy, so that the engine picks it up. The Go button's drop-down opens what
// is typed in `addressBar` through the chosen service.
void install(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
             ui::Prompter& prompter, std::function<void()> engineRefresh, address::AddressBar& addressBar);

}  // namespace proxy
