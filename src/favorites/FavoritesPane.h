#pragma once

#include "favorites/FavoritesOrganizer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLineEdit;
class QMenu;
class QTreeWidgetItem;

namespace favorites {

class FavoriteDragTree;
class FavoriteItemCommands;
class FavoritesCommands;
class FavoritesFilter;
struct FavoriteEntry;

// The favorites as a tree, for the explorer bar's "&Favorites" pane: the same folders,
// order and sorting as the Favorites menu, folders filled when first opened, the start
// folder in bold, only most favorites while MostFavChked is on. A click opens a shortcut
// (in the active page window unless FavInNewWindow is on, Ctrl is held or there is none) or
// opens and closes a folder. A right click gives the item's menu (a shortcut's or a
// folder's, FavoriteItemCommands); F2 renames the current item in place; dragging moves
// items between folders and orders them, which writes the folder's menu-order record.
// "Find..." shows a filter box over the tree (FavoritesFilter).
//
// For whoever hosts it:
//   FavoritesPane(FavoritesCommands& favorites, QWidget* parent = nullptr)
//     `favorites`: the frame's favorites (app::Application::favorites()), which must outlive
//     the pane. The folder, the settings and the prompter all come through it; the pane
//     follows the menus' rebuilds and the settings StartFolder and MostFavChked by itself.
//   title(): the pane's caption ("Favorites"). The pane has no signals.
class FavoritesPane : public QWidget {
    Q_OBJECT
public:
    explicit FavoritesPane(FavoritesCommands& favorites, QWidget* parent = nullptr);
    ~FavoritesPane() override;

    static QString title();

    FavoriteDragTree* tree() const { return tree_; }
    QLineEdit* filterBox() const;
    // The item of a path (a folder's ending in '/'), filling the folders on its way; nullptr
    // when the tree does not show it.
    QTreeWidgetItem* itemOf(const QString& path);
    // The item's menu, at `globalPos`, as a right click on the item opens it; itemMenu() is
    // that menu while it is open.
    void showMenu(QTreeWidgetItem* item, QPoint globalPos);
    QMenu* itemMenu() const;
    // Fills the tree anew from the disk, keeping open folders open.
    void refill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FavoriteItemCommands;
    void fill(QTreeWidgetItem* folderItem);
    void addItem(QTreeWidgetItem* parent, const FavoriteEntry& entry);
    void styleItem(QTreeWidgetItem* item);
    void clicked(QTreeWidgetItem* item);
    // Starts typing the item's new name in place.
    void rename(QTreeWidgetItem* item);
    void edited(QTreeWidgetItem* item);
    void dropped(const QStringList& paths, const QString& folder, const QString& before);
    // Shows the filter box over the tree below `folder`.
    void find(const QString& folder);

    FavoritesCommands& favorites_;
    FavoritesOrganizer organizer_;
    FavoriteDragTree* tree_ = nullptr;
    FavoritesFilter* filter_ = nullptr;
    std::unique_ptr<FavoriteItemCommands> commands_;
    QPointer<QMenu> menu_;
    Qt::KeyboardModifiers clickModifiers_;
    bool filling_ = false;
    bool refillPending_ = false;  // asked for while a name was being typed
};

}  // namespace favorites
