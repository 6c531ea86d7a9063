#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

namespace favorites {

// A tree of favorites whose items carry their paths (a folder's ending in '/') and can be
// dragged to another place of the tree. A drag carries the paths of the dragged items; a
// drop says where they go: into which folder, before which of its items (empty: at its
// end). Dropping on a folder puts them at its end; near the top or bottom edge of an item,
// before or after it in its folder. Files on disk are left to whoever is told.
class FavoriteDragTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kPathRole = Qt::UserRole;
    static const char* const kMimeType;

    struct Place {
        QString folder;
        QString before;
    };
    using Dropped = std::function<void(const QStringList& paths, const Place& place)>;

    // `rootFolder`: the folder that items without a parent item lie in.
    FavoriteDragTree(QString rootFolder, Dropped dropped, QWidget* parent = nullptr);

    static QString pathOf(const QTreeWidgetItem* item);
    static bool isFolder(const QTreeWidgetItem* item);
    // The name the item of a path shows: a folder's name, a shortcut's file name without
    // its extension.
    static QString nameOf(const QString& path);
    // An item's name is being typed in place.
    bool editing() const { return state() == EditingState; }
    // Where a drop at `pos` (viewport coordinates) puts the dragged items.
    Place placeAt(QPoint pos) const;

signals:
    // The editor of an item's name was closed, its name taken or not.
    void editorClosed();

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
    void dropEvent(QDropEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QString folderOf(const QTreeWidgetItem* item) const;

    QString rootFolder_;
    Dropped dropped_;
};

}  // namespace favorites
