/*
 * Turns a QTreeWidget into a drag-and-drop editor of favorites whose items hold their file paths
 * under kPathRole. A drag packs the paths of the dragged items, minus the root's, into one
 * newline-separated UTF-8 entry of its own MIME type. A drop reads them back, asks placeAt where
 * the pointer landed, and hands paths and place to the Dropped callback given at construction. The
 * view never moves rows itself: the callback moves the files and the tree is filled again.
 * closeEditor adds the editorClosed signal, sent once no editor is open.
 */
#include "favorites/FavoriteDragTree.h"

#include "favorites/Shortcut.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace favorites {

const char* const FavoriteDragTree::kMimeType = "application/x-paravel-favorites";

FavoriteDragTree::FavoriteDragTree(QString rootFolder, Dropped dropped, QWidget* parent)
    : QTreeWidget(parent), rootFolder_(std::move(rootFolder)), dropped_(std::move(dropped))
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Drags out and drops in are both on, and a drop defaults to a move, the only action
    // supportedDropActions offers.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QString FavoriteDragTree::pathOf(const QTreeWidgetItem* item)
{
    // A null item has an empty path; a folder's path ends in '/', so isFolder needs only that last
    // character.
    return item ? item->data(0, kPathRole).toString() : QString();
}

bool FavoriteDragTree::isFolder(const QTreeWidgetItem* item)
{
    return pathOf(item).endsWith(QLatin1Char('/'));
}

QString FavoriteDragTree::nameOf(const QString& path)
{
    // For a folder path such as "/x/Fav/Links/", QDir gives the last name before the '/', "Links".
    if (path.endsWith(QLatin1Char('/')))
        return QDir(path).dirName();
    return itemText(QFileInfo(path).fileName(), true, 0);
}

QString FavoriteDragTree::folderOf(const QTreeWidgetItem* item) const
{
    // Items without a parent item, and a null item, lie in the root folder.
    return item && item->parent() ? pathOf(item->parent()) : rootFolder_;
}

FavoriteDragTree::Place FavoriteDragTree::placeAt(QPoint pos) const
{
    // Empty space below the rows, like the root's own item, takes the drop at the end of the root
    // folder.
    const QTreeWidgetItem* item = itemAt(pos);
    if (!item)
        return {rootFolder_, {}};
    const QString path = pathOf(item);
    if (path == rootFolder_)
        return {rootFolder_, {}};
    const QRect rect = visualItemRect(item);
    // A folder takes what is dropped on its middle; its edges, like a file's halves, mean
    // before or after it (the margins the view's drop indicator uses).
    const bool folder = isFolder(item);
    // For a row 22 pixels high, a folder's edge is 22 / 5.5 = 4 (kept within 2 to 12): the top 4
    // pixels mean before, the bottom 4 after, the 14 between into it. A file's edge is 11: its
    // upper half means before, its lower half after.
    const int edge = folder ? qBound(2, qRound(qreal(rect.height()) / 5.5), 12) : rect.height() / 2;
    if (pos.y() - rect.top() < edge)
        return {folderOf(item), path};
    // "After" is given as "before the next sibling"; past the last sibling, child() and
    // topLevelItem() return null and pathOf gives an empty path, meaning the end of the folder.
    if (!folder || rect.bottom() - pos.y() < edge) {
        const QTreeWidgetItem* parent = item->parent();
        const int row = parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(item))
                               : indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
        const QTreeWidgetItem* next = parent ? parent->child(row + 1) : topLevelItem(row + 1);
        return {folderOf(item), pathOf(next)};
    }
    // The middle of a folder: into it, at its end.
    return {path, {}};
}

void FavoriteDragTree::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    // The base call may open the next item's editor, as the hint asks; the signal goes out only
    // once the view has left the editing state.
    if (!editing())
        emit editorClosed();
}

QStringList FavoriteDragTree::mimeTypes() const
{
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* FavoriteDragTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QStringList paths;
    for (const QTreeWidgetItem* item : items) {
        // The root's item is left out, so it cannot be moved; a drag of the root alone carries no
        // paths, and dropEvent then does not call back.
        if (item && pathOf(item) != rootFolder_)
            paths << pathOf(item);
    }
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), paths.join(QLatin1Char('\n')).toUtf8());
    return data;
}

Qt::DropActions FavoriteDragTree::supportedDropActions() const
{
    return Qt::MoveAction;
}

void FavoriteDragTree::dropEvent(QDropEvent* event)
{
    // The base dropEvent is not called, so the auto-scroll, drag state and drop indicator it would
    // clear are cleared here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kMimeType))) {
        event->ignore();
        return;
    }
    // SkipEmptyParts makes an empty payload give no paths at all.
    const QStringList paths = QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(kMimeType)))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const Place place = placeAt(event->position().toPoint());
    // The files are moved by whoever is told, and the tree is filled anew from the disk:
    // the view must not remove the dragged rows itself as it does after a move.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (!paths.isEmpty() && dropped_)
        dropped_(paths, place);
}

}  // namespace favorites
