/*
 * Shows a name-only file tree rooted at root_, rebuilt from scratch at each refresh. The old tree,
 * model and message are deleted, and either a QFileSystemModel tree or a "Folder not found" label
 * takes their place. Double-clicked files go to openFile_.
 */
#include "explorer/FolderPane.h"

#include "explorer/ExplorerTexts.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace explorer {

FolderPane::FolderPane(QString root, std::function<void(const QString& path)> openFile, QWidget* parent)
    : ExplorerPane(parent), root_(std::move(root)), openFile_(std::move(openFile))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void FolderPane::refresh()
{
    // Deleting and nulling all three lets refresh run again and again, and the getters see only
    // the current widgets.
    delete tree_;
    delete model_;
    delete message_;
    tree_ = nullptr;
    model_ = nullptr;
    message_ = nullptr;

    const QFileInfo root(root_);
    // A missing, non-folder or unreadable root shows the message and leaves tree() null.
    if (!root.isDir() || !root.isReadable()) {
        message_ = new QLabel(explorerText(kFolderNotFound), this);
        message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        layout()->addWidget(message_);
        return;
    }
    model_ = new QFileSystemModel(this);
    // The model watches from the root path; setRootIndex below keeps the view inside it.
    model_->setRootPath(root.absoluteFilePath());
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    tree_->setRootIndex(model_->index(root.absoluteFilePath()));
    // The bar is narrow: the names alone.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();
    connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (model_->isDir(index))
            return;  // the tree itself opens and closes a folder
        // openFile_ may be empty, and then a double-click does nothing.
        if (openFile_)
            openFile_(model_->filePath(index));
    });
    layout()->addWidget(tree_);
}

}  // namespace explorer
