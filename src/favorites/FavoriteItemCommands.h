#pragma once

#include "command/CommandRouter.h"

#include <QPoint>
#include <QString>

class QMenu;
class QWidget;

namespace favorites {

class FavoritesCommands;
class FavoritesOrganizer;
class FavoritesPane;

// The commands of the favorites tree's item menus, a shortcut's or a folder's, on the item
// the menu was opened on: opening, copying the address, renaming, deleting, properties,
// the most-favorite marks, the start folder, aliases and shortcuts, "&Add to Group", opening
// a folder's favorites, "Find..." and "Reset Order".
class FavoriteItemCommands {
public:
    FavoriteItemCommands(FavoritesPane& pane, FavoritesCommands& favorites, FavoritesOrganizer& organizer);

    // The menu of the item of `path` (a folder's ending in '/'), a child of `parent` that
    // is deleted when it closes, shown at `globalPos`.
    QMenu* popup(const QString& path, QPoint globalPos, QWidget* parent);

private:
    void openAll(bool mostOnly);
    void deleteTarget();
    void properties();
    void toggleMost();
    void toggleMostFolder();
    void toggleStartFolder();
    void addToStartFolder();
    void resetOrder();
    // The favorites changed on disk: the menus are rebuilt when the program is idle, the
    // tree at once.
    void changed(bool refill = true);

    FavoritesPane& pane_;
    FavoritesCommands& favorites_;
    FavoritesOrganizer& organizer_;
    QString target_;
    command::CommandTable commands_;
    command::CommandRouter router_{commands_};
};

}  // namespace favorites
