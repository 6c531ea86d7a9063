#pragma once

#include "history/HistoryActions.h"

#include <QObject>
#include <QString>

#include <memory>

namespace favorites {
class FavoritesCommands;
}
namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace settings {
class SettingsStore;
}

namespace history {

class HistoryStore;

// The history of the program: the store on disk, fed by every page a page window finished
// loading, and what its pane asks of the frame and the favorites. Owned by the frame.
//
// Clearing the whole history (Clean History): room.store().clearAll().
class HistoryRoom : public QObject, public HistoryActions {
    Q_OBJECT
public:
    // A file that had to be moved aside is told through the settings' file problems.
    HistoryRoom(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& settings,
                ui::Prompter& prompter, favorites::FavoritesCommands& favorites, const QString& path);
    ~HistoryRoom() override;

    HistoryStore& store() const { return *store_; }

    // HistoryActions
    void openPage(const QString& url, bool ctrlHeld) override;
    void addToFavorites(const QString& url, const QString& title) override;
    ui::Prompter& prompter() override { return prompter_; }

private:
    frame::CMainFrame& frame_;
    settings::SettingsStore& settings_;
    ui::Prompter& prompter_;
    favorites::FavoritesCommands& favorites_;
    std::unique_ptr<HistoryStore> store_;
};

}  // namespace history
