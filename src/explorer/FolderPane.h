#pragma once

#include "explorer/ExplorerPane.h"

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace explorer {

// The Folder pane: the user's files as a tree from a root folder (the home folder). A file
// double-clicked opens in a page window; a root that cannot be shown says "Folder not found".
class FolderPane : public ExplorerPane {
    Q_OBJECT
public:
    FolderPane(QString root, std::function<void(const QString& path)> openFile, QWidget* parent);

    void refresh() override;
    // The tree, or nullptr while the message shows instead.
    QTreeView* tree() const { return tree_; }
    QLabel* message() const { return message_; }

private:
    QString root_;
    std::function<void(const QString&)> openFile_;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace explorer
