/*
 * Shows the favorites folder as a tree and applies the user's edits to disk through the
 * FavoritesOrganizer. Each item stores its path under kPathRole, a folder's ending in '/', and
 * chosenPath, chosenFolder and itemOf find items by that path. Each action that changes files
 * reloads the whole tree from disk and chooses the item again by its new path. Move Up and Move
 * Down instead move the tree item itself, then write the parent's order from the tree's rows.
 */
#include "favorites/OrganizeFavoritesDialog.h"

#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoriteIcons.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"
#include "ui/Prompter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace favorites {

namespace {

constexpr int kPathRole = FavoriteDragTree::kPathRole;

bool isFolderItem(const QTreeWidgetItem* item)
{
    return FavoriteDragTree::isFolder(item);
}

}  // namespace

OrganizeFavoritesDialog::OrganizeFavoritesDialog(FavoritePlaces& places, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), places_(places), prompter_(prompter), organizer_(places)
{
    setWindowTitle(favText(kOrganizeTitle));
    tree_ = new FavoriteDragTree(places_.root(), [this](const QStringList& paths, const FavoriteDragTree::Place& place) {
        dropped(paths, place.folder, place.before);
    });
    tree_->setObjectName(QStringLiteral("favorites"));
    tree_->setHeaderHidden(true);

    auto* side = new QVBoxLayout;
    // Makes a side-panel button with an object name and connects its click to `slot`.
    auto button = [&](const char* text, const char* name, auto slot) {
        auto* b = new QPushButton(favText(text), this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
    };
    button(kNewFolder, "newFolder", [this] { newFolder(); });
    button(kRename, "rename", [this] { renameChosen(); });
    button(kMove, "move", [this] { moveChosen(); });
    button(kDelete, "delete", [this] { deleteChosen(); });
    button(kMoveUp, "up", [this] { moveChosenBy(-1); });
    button(kMoveDown, "down", [this] { moveChosenBy(1); });
    side->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close rejects the box; routing that to accept ends the dialog as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* top = new QHBoxLayout;
    top->addWidget(tree_, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    resize(520, 420);
    reload();
}

void OrganizeFavoritesDialog::addItems(QTreeWidgetItem* parent, const QString& folder)
{
    const FavoriteIcons& icons = FavoriteIcons::get();
    for (const FavoriteEntry& e : listFolder(folder, readMenuOrder(places_.orderRecord(folder)), places_.showHidden())) {
        auto* item = new QTreeWidgetItem(parent);
        item->setData(0, kPathRole, e.path);
        if (e.folder) {
            item->setText(0, e.name);
            item->setIcon(0, isMostFavoriteFolder(e.path) ? icons.mostFolder : icons.folder);
            addItems(item, e.path);
        } else {
            // The extension is cut from the shown name, and 1000 leaves nearly any name whole.
            // Shortcut items cannot take drops, so dropping onto a shortcut is not offered.
            item->setText(0, itemText(e.name, true, 1000));
            item->setIcon(0, readShortcut(e.path).most ? icons.mostLink : icons.link);
            item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
        }
    }
}

void OrganizeFavoritesDialog::reload(const QString& choosePath)
{
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_);
    root->setText(0, favText(kFavoritesRoot));
    root->setData(0, kPathRole, places_.root());
    // The root cannot be dragged; rename, move and delete also refuse its path.
    root->setFlags(root->flags() & ~Qt::ItemIsDragEnabled);
    addItems(root, places_.root());
    tree_->expandAll();
    // The root is chosen first, so a path with no item leaves the root chosen.
    tree_->setCurrentItem(root);
    if (!choosePath.isEmpty())
        choose(choosePath);
}

QTreeWidgetItem* OrganizeFavoritesDialog::itemOf(const QString& path) const
{
    // Paths are compared exactly, so a folder must be looked up with its trailing '/'.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->data(0, kPathRole).toString() == path)
            return *it;
    }
    return nullptr;
}

void OrganizeFavoritesDialog::choose(const QString& path)
{
    if (QTreeWidgetItem* item = itemOf(path))
        tree_->setCurrentItem(item);
}

QString OrganizeFavoritesDialog::chosenPath() const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

QString OrganizeFavoritesDialog::chosenFolder() const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    // A shortcut's folder is its parent; with nothing chosen, the favorites root is used.
    if (item && !isFolderItem(item))
        item = item->parent();
    return item ? item->data(0, kPathRole).toString() : places_.root();
}

void OrganizeFavoritesDialog::newFolder()
{
    const auto name = prompter_.askText(favText(kNewFolderName), favText(kNewFolder));
    if (!name)
        return;
    // An empty result means nothing was made, and the tree is left as it is.
    const QString path = organizer_.newFolder(chosenFolder(), *name);
    if (!path.isEmpty())
        reload(path);
}

void OrganizeFavoritesDialog::renameChosen()
{
    const QString path = chosenPath();
    if (path.isEmpty() || path == places_.root())
        return;
    const auto name = prompter_.askText(favText(kNewName), tree_->currentItem()->text(0));
    if (!name)
        return;
    const QString renamed = organizer_.rename(path, *name);
    if (renamed.isEmpty())
        return;
    // The folder's order names the item by its new name.
    tree_->currentItem()->setData(0, kPathRole, renamed);
    // This runs before reload, while the tree still has its old rows, so the item keeps its place
    // in the written order.
    if (QTreeWidgetItem* parent = tree_->currentItem()->parent())
        writeOrder(parent);
    reload(renamed);
}

void OrganizeFavoritesDialog::moveChosen()
{
    const QString path = chosenPath();
    if (path.isEmpty() || path == places_.root())
        return;
    const auto where = prompter_.askText(favText(kMoveWhere), places_.relative(chosenFolder()));
    if (!where)
        return;
    QString relative = *where;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes become separators first, so "a\..\b" is refused too; the answer is read relative
    // to the favorites root.
    if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return;  // only folders of the favorites
    const QString moved = organizer_.move(path, places_.root() + relative);
    if (!moved.isEmpty())
        reload(moved);
}

void OrganizeFavoritesDialog::deleteChosen()
{
    const QString path = chosenPath();
    if (path.isEmpty() || path == places_.root())
        return;
    // Only a folder with content asks first; a shortcut or an empty folder is removed at once.
    if (FavoritesOrganizer::isNonEmptyFolder(path) &&
        !prompter_.askYesNo(favText(kDeleteFolderQuestion).arg(tree_->currentItem()->text(0))))
        return;
    if (organizer_.remove(path))
        reload(chosenFolder() == path ? QString() : chosenFolder());
}

void OrganizeFavoritesDialog::moveChosenBy(int step)
{
    QTreeWidgetItem* item = tree_->currentItem();
    QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    // The root has no parent, so it never moves.
    if (!parent)
        return;
    const int row = parent->indexOfChild(item);
    const int to = row + step;
    // Moves stay inside the folder: row 0 with step -1 gives -1 and nothing happens.
    if (to < 0 || to >= parent->childCount())
        return;
    // Taking the item out and putting it back can lose its expansion, so the state is saved and
    // restored.
    const bool expanded = item->isExpanded();
    parent->takeChild(row);
    parent->insertChild(to, item);
    item->setExpanded(expanded);
    tree_->setCurrentItem(item);
    writeOrder(parent);
}

void OrganizeFavoritesDialog::writeOrder(QTreeWidgetItem* folderItem)
{
    std::vector<OrderItem> items;
    for (int i = 0; i < folderItem->childCount(); ++i) {
        QString path = folderItem->child(i)->data(0, kPathRole).toString();
        const bool folder = path.endsWith(QLatin1Char('/'));
        if (folder)
            path.chop(1);
        // A folder path "…/News/" loses its '/' first, giving "News"; a file keeps its extension,
        // as in "a.url".
        items.push_back({path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), folder});
    }
    organizer_.reorder(folderItem->data(0, kPathRole).toString(), items);
}

void OrganizeFavoritesDialog::dropped(const QStringList& paths, const QString& folder, const QString& before)
{
    const QStringList placed = organizer_.place(paths, folder, before);
    // After the reload, the first placed path is chosen.
    if (!placed.isEmpty())
        reload(placed.first());
}

}  // namespace favorites
