#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTreeWidget>

#include <memory>

// Drags the tree's selected items to `to` (viewport coordinates) as a user's drag reaches the
// view: the data the view itself gives for a drag, then enter, move and drop, each delivered
// to its viewport. True when the view accepted the move and the drop.
inline bool dropSelectionAt(QTreeWidget* tree, QPoint to)
{
    const std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    QDragEnterEvent enter(to, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(to, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(to), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree->viewport(), &drop);
    return drop.isAccepted();
}

// Points of an item's row: near its top edge, its middle, near its bottom edge.
inline QPoint topOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return tree->visualItemRect(item).topLeft() + QPoint(20, 1);
}
inline QPoint middleOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return QPoint(tree->visualItemRect(item).left() + 20, tree->visualItemRect(item).center().y());
}
inline QPoint bottomOf(QTreeWidget* tree, QTreeWidgetItem* item)
{
    return tree->visualItemRect(item).bottomLeft() + QPoint(20, -1);
}
