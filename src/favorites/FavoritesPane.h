#pragma once

#include "command/CommandRouter.h"
#include "favorites/FavoritesOrganizer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMenu;
class QTreeWidgetItem;

namespace favorites {

class FavoriteDragTree;
class FavoritesCommands;
struct FavoriteEntry;

// The favorites as a tree, for the explorer bar's "&Favorites" pane: the same folders,
// order and sorting as the Favorites menu, folders filled when first opened, the start
// folder in bold, only most favorites while MostFavChked is on. A click opens a shortcut
// (in the active page window unless FavInNewWindow is on, Ctrl is held or there is none) or
// opens and closes a folder. A right click gives the item's menu (a shortcut's or a
// folder's); dragging moves items between folders and orders them, which writes the
// folder's menu-order record. "Find..." shows a filter box over the tree.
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
    QLineEdit* filterBox() const { return filter_; }
    // The item of a path (a folder's ending in '/'), filling the folders on its way; nullptr
    // when the tree does not show it.
    QTreeWidgetItem* itemOf(const QString& path);
    // The item's menu, at `globalPos`, as a right click on the item opens it; itemMenu() is
    // that menu while it is open.
    void showMenu(QTreeWidgetItem* item, QPoint globalPos);
    QMenu* itemMenu() const { return menu_; }
    // Fills the tree anew from the disk, keeping open folders open.
    void refill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerCommands();
    void fill(QTreeWidgetItem* folderItem);
    void addItem(QTreeWidgetItem* parent, const FavoriteEntry& entry);
    void styleItem(QTreeWidgetItem* item);
    void clicked(QTreeWidgetItem* item);
    // Starts typing the item's new name in place.
    void rename(QTreeWidgetItem* item);
    void edited(QTreeWidgetItem* item);
    void dropped(const QStringList& paths, const QString& folder, const QString& before);
    void changed();
    bool filterItem(QTreeWidgetItem* item, const QString& text);
    void applyFilter();
    void showFilter(const QString& folder);
    void closeFilter();

    // The commands of the item menus, on the item the menu was opened on.
    void openAll(bool mostOnly);
    void deleteTarget();
    void properties();
    void toggleMost();
    void toggleMostFolder();
    void toggleStartFolder();
    void addToStartFolder();
    void resetOrder();

    FavoritesCommands& favorites_;
    FavoritesOrganizer organizer_;
    FavoriteDragTree* tree_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QString filterScope_;
    QPointer<QMenu> menu_;
    QString target_;
    Qt::KeyboardModifiers clickModifiers_;
    bool filling_ = false;
    bool refillPending_ = false;  // asked for while a name was being typed
    command::CommandTable commands_;
    command::CommandRouter router_{commands_};
};

}  // namespace favorites
