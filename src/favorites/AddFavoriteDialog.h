#pragma once

#include <QDialog>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Prompter;
}

namespace favorites {

// "Add to Favorite": the name, the URL and the folder of the favorites to put it in, with a
// "New Folder" button that makes a subfolder of the chosen one. It only collects the answer;
// the caller writes the file after OK.
class AddFavoriteDialog : public QDialog {
    Q_OBJECT
public:
    AddFavoriteDialog(const QString& root, ui::Prompter& prompter, QWidget* parent = nullptr);

    void setName(const QString& name);
    void setUrl(const QString& url);
    // Selects the folder (ending in '/') when it is in the tree.
    void selectFolder(const QString& folder);

    QString name() const;
    QString url() const;
    QString folder() const;  // ends in '/'

    // Makes a subfolder of the chosen folder (the name asked through the prompter) and
    // chooses it; false when it was cancelled or could not be made.
    bool newFolder();

private:
    QTreeWidgetItem* addFolders(QTreeWidgetItem* parent, const QString& path);

    QString root_;
    ui::Prompter& prompter_;
    QLineEdit* name_;
    QLineEdit* url_;
    QTreeWidget* folders_;
};

}  // namespace favorites
