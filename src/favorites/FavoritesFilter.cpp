/*
 * Filters the favorites tree through a hidden line edit placed over it. `open()` sets the folder
 * to search and shows the box, and every text change runs `apply()`. `apply()` passes each
 * top-level item to `filterItem`, which recurses through the tree. Folders in the search are
 * filled through the Fill callback first, so folders not yet loaded are searched too. `close()`
 * clears the text and the folder, so the next `apply()` unhides every item.
 */
#include "favorites/FavoritesFilter.h"

#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoritesTexts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace favorites {

FavoritesFilter::FavoritesFilter(QTreeWidget& tree, QString root, Fill fill, QWidget* parent)
    : QObject(parent), tree_(tree), root_(std::move(root)), fill_(std::move(fill)), box_(new QLineEdit(parent))
{
    box_->setObjectName(QStringLiteral("find"));
    box_->setClearButtonEnabled(true);
    box_->hide();
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textChanged, this, [this] { apply(); });
}

void FavoritesFilter::open(const QString& folder, const QString& folderName)
{
    scope_ = folder;
    box_->setPlaceholderText(favText(kFindHint).arg(folderName));
    box_->show();
    box_->setFocus();
    apply();
}

void FavoritesFilter::close()
{
    box_->clear();
    box_->hide();
    scope_.clear();
    apply();
    tree_.setFocus();
}

bool FavoritesFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the box; the frame's own Escape key waits meanwhile.
    const bool escape = watched == box_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!escape)
        return QObject::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        close();
    return true;
}

bool FavoritesFilter::filterItem(QTreeWidgetItem* item, const QString& text)
{
    const QString path = FavoriteDragTree::pathOf(item);
    const bool folder = FavoriteDragTree::isFolder(item);
    if (text.isEmpty()) {
        item->setHidden(false);
        for (int i = 0; i < item->childCount(); ++i)
            filterItem(item->child(i), text);
        return true;
    }
    // Only what lies below the folder Find was chosen on is searched; the folders above it
    // stay as the way to it.
    const bool inScope = path.startsWith(scope_) && path != scope_;
    // For example, with the search folder /F/News/: /F/News/Sport/ is in scope, /F/ is on the way
    // because the search folder starts with it, and /F/Music/ is neither, so it is hidden without
    // being filled.
    const bool onTheWay = folder && scope_.startsWith(path);
    bool shown = inScope && item->text(0).contains(text, Qt::CaseInsensitive);
    if (folder && (inScope || onTheWay)) {
        fill_(item);
        bool any = false;
        for (int i = 0; i < item->childCount(); ++i)
            any = filterItem(item->child(i), text) || any;
        if (any) {
            item->setExpanded(true);
            shown = true;
        }
    }
    item->setHidden(!shown);
    return shown;
}

void FavoritesFilter::apply()
{
    // A closed box gives empty text, and empty text shows every item.
    const QString text = box_->isHidden() ? QString() : box_->text().trimmed();
    // Before `open()` and after `close()` the search folder is empty, so the favorites folder is
    // searched.
    if (scope_.isEmpty())
        scope_ = root_;
    for (int i = 0; i < tree_.topLevelItemCount(); ++i)
        filterItem(tree_.topLevelItem(i), text);
}

}  // namespace favorites
