#pragma once

#include <functional>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace page {

class PageServices;
class PopupGate;
class StatusSink;
class TabSink;
class WindowHost;

// Everything a page view talks to, each through its own small door.
struct ViewHosts {
    settings::SettingsStore& store;
    ui::Prompter& prompter;
    WindowHost& windows;
    PopupGate& popups;
    StatusSink& status;
    TabSink& tabs;
    PageServices& services;
};

}  // namespace page
