/*
 * A dialog to add a favorite: name and address fields above a tree of the favorites folders, read
 * from disk when the dialog is built. Each tree item carries its folder's full path, ending in a
 * slash, under UserRole; selectFolder, folder() and newFolder compare and return those paths. The
 * top item is the root itself, labelled as the favorites root. newFolder asks for a name, creates
 * the folder under the selected one and selects it, adding a tree item only when none exists for
 * that path.
 */
#include "favorites/AddFavoriteDialog.h"

#include "favorites/FavoriteIcons.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/Shortcut.h"
#include "ui/Prompter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace favorites {

AddFavoriteDialog::AddFavoriteDialog(const QString& root, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), root_(withSlash(root)), prompter_(prompter)
{
    setWindowTitle(favText(kAddTitle));
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    url_ = new QLineEdit(this);
    url_->setObjectName(QStringLiteral("url"));
    form->addRow(favText(kName), name_);
    form->addRow(favText(kUrl), url_);
    folders_ = new QTreeWidget(this);
    folders_->setObjectName(QStringLiteral("folders"));
    folders_->setHeaderHidden(true);
    form->addRow(favText(kFolder), folders_);
    // The whole folder tree is read recursively here, once; folders made later outside newFolder
    // do not show.
    QTreeWidgetItem* top = addFolders(nullptr, root_);
    top->setText(0, favText(kFavoritesRoot));
    folders_->expandItem(top);
    folders_->setCurrentItem(top);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* makeFolder = buttons->addButton(favText(kNewFolder), QDialogButtonBox::ActionRole);
    makeFolder->setObjectName(QStringLiteral("newFolder"));
    connect(makeFolder, &QPushButton::clicked, this, [this] { newFolder(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, 360);
}

QTreeWidgetItem* AddFavoriteDialog::addFolders(QTreeWidgetItem* parent, const QString& path)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(folders_);
    item->setText(0, QDir(path).dirName());
    item->setIcon(0, FavoriteIcons::get().folder);
    item->setData(0, Qt::UserRole, path);
    // Subfolders are sorted by name ignoring case; . and .. are left out, so the recursion ends.
    const QStringList subs = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs)
        addFolders(item, path + sub + QLatin1Char('/'));
    return item;
}

void AddFavoriteDialog::setName(const QString& name)
{
    name_->setText(name);
}

void AddFavoriteDialog::setUrl(const QString& url)
{
    url_->setText(url);
}

void AddFavoriteDialog::selectFolder(const QString& folder)
{
    // A folder with no item leaves the selection as it was, which is the root at first.
    const QString wanted = withSlash(folder);
    for (QTreeWidgetItemIterator it(folders_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == wanted) {
            folders_->setCurrentItem(*it);
            return;
        }
    }
}

QString AddFavoriteDialog::name() const
{
    return name_->text();
}

QString AddFavoriteDialog::url() const
{
    // Only the address is trimmed; the name comes back as typed.
    return url_->text().trimmed();
}

QString AddFavoriteDialog::folder() const
{
    const QTreeWidgetItem* item = folders_->currentItem();
    // With no current item, the root stands in.
    return item ? item->data(0, Qt::UserRole).toString() : root_;
}

bool AddFavoriteDialog::newFolder()
{
    // When the prompt gives no answer, nothing is made.
    const auto name = prompter_.askText(favText(kNewFolderName), favText(kNewFolder));
    if (!name)
        return false;
    const QString parent = folder();
    // Example: parent root/ and a name that safeShortcutName leaves as News give root/News/.
    const QString path = parent + safeShortcutName(*name) + QLatin1Char('/');
    // mkpath also succeeds for a folder that already exists, so a duplicate name goes on to the
    // search below.
    if (!QDir().mkpath(path))
        return false;
    QTreeWidgetItem* parentItem = folders_->currentItem();
    if (!parentItem)
        return false;
    // An item already under the parent for that path is selected instead of being added twice.
    for (int i = 0; i < parentItem->childCount(); ++i) {
        if (parentItem->child(i)->data(0, Qt::UserRole).toString() == path) {
            folders_->setCurrentItem(parentItem->child(i));
            return true;
        }
    }
    // addFolders also reads any subfolders the new path already holds.
    QTreeWidgetItem* item = addFolders(parentItem, path);
    folders_->setCurrentItem(item);
    return true;
}

}  // namespace favorites
