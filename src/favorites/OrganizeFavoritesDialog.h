#pragma once

#include "favorites/FavoritesOrganizer.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Prompter;
}

namespace favorites {

class FavoriteDragTree;
class FavoritePlaces;

// "Organize Favorites": the favorites folder as a tree in menu order. New Folder, Rename,
// Move to Folder and Delete act on the chosen item (a folder that is not empty is deleted
// only after a question); Move Up / Move Down and dragging reorder a folder, which writes
// its menu-order record; dragging into another folder moves the file there, to the place
// it was dropped at.
class OrganizeFavoritesDialog : public QDialog {
    Q_OBJECT
public:
    OrganizeFavoritesDialog(FavoritePlaces& places, ui::Prompter& prompter, QWidget* parent = nullptr);

    FavoriteDragTree* tree() const { return tree_; }
    // The item of a path (a folder's ending in '/'), or nullptr.
    QTreeWidgetItem* itemOf(const QString& path) const;
    void choose(const QString& path);

    void newFolder();
    void renameChosen();
    void moveChosen();
    void deleteChosen();
    void moveChosenBy(int step);
    // A drag of `paths` ended in `folder`, before its item `before` (empty: at its end):
    // the files move there and take that place in the folder's order.
    void dropped(const QStringList& paths, const QString& folder, const QString& before);

private:
    void reload(const QString& choose = {});
    void addItems(QTreeWidgetItem* parent, const QString& folder);
    QString chosenPath() const;
    QString chosenFolder() const;
    void writeOrder(QTreeWidgetItem* folderItem);

    FavoritePlaces& places_;
    ui::Prompter& prompter_;
    FavoritesOrganizer organizer_;
    FavoriteDragTree* tree_;
};

}  // namespace favorites
