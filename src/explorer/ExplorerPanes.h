#pragma once

#include "explorer/ExplorerPane.h"

namespace page {
class CWebBrowser2;
}
namespace settings {
class SettingsStore;
}

namespace explorer {

// What the panes are made of: the settings, the engine's pages, and the way to a page window.
struct PaneServices {
    settings::SettingsStore& store;
    std::function<page::CWebBrowser2*()> browsers;
    // Opens an address in the active page window, or in a new one when `newWindow` is set or
    // no page window is active.
    std::function<void(const QString& address, bool newWindow)> open;
    QString folderRoot;  // the Folder pane's root: the user's home folder
    // The favorites and history trees of their rooms, made as children of the pane they are
    // given; empty: an empty pane.
    std::function<QWidget*(QWidget* parent)> favoritesTree;
    std::function<QWidget*(QWidget* parent)> historyTree;
};

// The bar's pane factory: the Search and Resource pages, the folder tree, and the favorites
// and history trees of their rooms.
PaneFactory paneFactory(PaneServices services);

}  // namespace explorer
