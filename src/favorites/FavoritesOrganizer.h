#pragma once

#include "favorites/MenuOrder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace favorites {

class FavoritePlaces;

// The changes "Organize Favorites" makes on disk. Every path stays inside the favorites
// folder: a name is made safe first, and a target outside is refused. Each returns the new
// path (a folder's ending in '/'), or empty when nothing was done.
class FavoritesOrganizer {
public:
    explicit FavoritesOrganizer(FavoritePlaces& places) : places_(places) {}

    QString newFolder(const QString& parent, const QString& name);
    // A shortcut keeps its extension. The folder's menu-order record, when it has one,
    // names the item by its new name at the same place.
    QString rename(const QString& path, const QString& newName);
    // Into `folder`, under the same name or, when it is taken, a numbered one.
    QString move(const QString& path, const QString& folder);
    // A copy of the shortcut in `folder` under the same name (a link stays a link); nothing
    // when the name is taken there or the shortcut already lies in it.
    QString copyInto(const QString& path, const QString& folder);
    // Deletes a shortcut, or a folder with all it holds.
    bool remove(const QString& path);
    static bool isNonEmptyFolder(const QString& path);
    // The folder's menu order as given (its record is written anew).
    bool reorder(const QString& folder, const std::vector<OrderItem>& items);
    // Puts `paths`, in that order, into `folder` just before its item `before` (at the end
    // when `before` is empty or not one of its items): items of other folders are moved in
    // (under a free name when theirs is taken), and the folder's menu-order record is
    // written with its items in their new order. Returns the items' new paths, without
    // those that could not be moved (a folder into itself, a path outside the favorites).
    QStringList place(const QStringList& paths, const QString& folder, const QString& before);

private:
    bool inside(const QString& path) const;
    void renameInOrder(const QString& folder, const QString& oldName, const QString& newName);

    FavoritePlaces& places_;
};

}  // namespace favorites
