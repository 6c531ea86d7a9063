/*
 * Wires the explorer bar into a frame. It builds the PaneServices from the frame and the given
 * rooms, hands their factory to a new ExplorerCommands, and registers that object's command table
 * with the frame. openAddress is the route every pane takes to a page window.
 */
#include "explorer/ExplorerRoom.h"

#include "explorer/ExplorerCommands.h"
#include "explorer/ExplorerPanes.h"
#include "frame/CMainFrame.h"
#include "favorites/FavoritesPane.h"
#include "frame/PageWindows.h"
#include "history/HistoryPane.h"
#include "history/HistoryRoom.h"

#include <QDir>

namespace explorer {

namespace {

void openAddress(frame::CMainFrame& frame, const QString& address, bool newWindow)
{
    frame::PageWindows* windows = frame.pageWindows();
    // Loads in the active window unless a new one is asked for, none is active, or it refuses the
    // load; each of those falls through to a page window request.
    if (!newWindow && windows && windows->hasActive() && windows->loadInActive(address))
        return;
    frame.openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, address, nullptr, false});
}

}  // namespace

ExplorerCommands* install(frame::CMainFrame& frame, settings::SettingsStore& store,
                          std::function<page::CWebBrowser2*()> browsers, TreeRooms rooms)
{
    // The folder root is the home folder; the tree makers stay empty unless the rooms are given.
    PaneServices services{store, std::move(browsers),
                          [f = &frame](const QString& address, bool newWindow) { openAddress(*f, address, newWindow); },
                          QDir::homePath(), {}, {}};
    if (favorites::FavoritesCommands* favorites = rooms.favorites) {
        services.favoritesTree = [favorites](QWidget* parent) -> QWidget* {
            return new favorites::FavoritesPane(*favorites, parent);
        };
    }
    if (history::HistoryRoom* room = rooms.history) {
        services.historyTree = [room](QWidget* parent) -> QWidget* {
            return new history::HistoryPane(room->store(), *room, parent);
        };
    }
    // ExplorerCommands takes the frame as its QObject parent, so the frame owns it.
    auto* commands = new ExplorerCommands(frame, store, paneFactory(std::move(services)));
    frame.addCommandTable(&commands->commands());
    return commands;
}

}  // namespace explorer
