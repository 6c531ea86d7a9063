#pragma once

#include <functional>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace filter {
class PopupGate;
}

namespace page {

class PageServices;
class StatusSink;
class TabSink;
class WindowHost;

// Everything a page view talks to, each through its own small door.
struct ViewHosts {
    settings::SettingsStore& store;
    ui::Prompter& prompter;
    WindowHost& windows;
    filter::PopupGate& popups;
    StatusSink& status;
    TabSink& tabs;
    PageServices& services;
};

}  // namespace page
