/*
 * Shows the favorites folder as a tree whose folder items are filled from disk the first time they
 * are opened or reached, in the same listing order the menus use. refill() rebuilds everything
 * while keeping open folders and the current item, and it waits while a name is being typed. The
 * filling_ flag is raised around every change the code makes to items, so that edited(), which
 * handles the tree's itemChanged, acts only on names the user typed. Renames and drops go to the
 * FavoritesOrganizer, after which the favorites are marked for a rebuild and the tree is refilled.
 */
#include "favorites/FavoritesPane.h"

#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoriteIcons.h"
#include "favorites/FavoriteItemCommands.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/FavoritesFilter.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace favorites {

namespace {

using S = settings::Settings;
// Set on a folder item once its children are added, so fill() works once per item until refill()
// clears the tree.
constexpr int kFilledRole = Qt::UserRole + 1;

}  // namespace

FavoritesPane::FavoritesPane(FavoritesCommands& favorites, QWidget* parent)
    : QWidget(parent), favorites_(favorites), organizer_(favorites.places())
{
    tree_ = new FavoriteDragTree(favorites.places().root(),
                                 [this](const QStringList& paths, const FavoriteDragTree::Place& place) {
                                     dropped(paths, place.folder, place.before);
                                 },
                                 this);
    tree_->setObjectName(QStringLiteral("favorites"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    // A double click neither expands a folder nor, with only EditKeyPressed below, opens the
    // editor; single clicks are handled in clicked().
    tree_->setExpandsOnDoubleClick(false);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree itself is watched for F2, and its viewport for the modifiers of a mouse release.
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { clicked(item); });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { fill(item); });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { edited(item); });
    // What changed while a name was typed shows once the editor has closed (after the view
    // let go of it); a refill never closes an editor a user has opened since.
    connect(tree_, &FavoriteDragTree::editorClosed, this, [this] {
        QMetaObject::invokeMethod(this, [this] {
            if (refillPending_)
                refill();
        }, Qt::QueuedConnection);
    });
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        if (QTreeWidgetItem* item = tree_->itemAt(pos))
            showMenu(item, tree_->viewport()->mapToGlobal(pos));
    });
    // The filter gets fill() so that it can fill folder items that have not been opened yet.
    filter_ = new FavoritesFilter(*tree_, favorites.places().root(), [this](QTreeWidgetItem* folder) { fill(folder); }, this);
    commands_ = std::make_unique<FavoriteItemCommands>(*this, favorites_, organizer_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(filter_->box());
    layout->addWidget(tree_, 1);
    setTabOrder(filter_->box(), tree_);  // Tab goes down the pane as it is drawn

    connect(&favorites_, &FavoritesCommands::rebuilt, this, [this] { refill(); });
    settings::SettingsStore& store = favorites_.store();
    store.watch(&S::mostFavChked, this, [this] { refill(); });
    store.watch(&S::startFolder, this, [this] { refill(); });
    // Filled last, once the filter that the refill applies exists.
    refill();
}

FavoritesPane::~FavoritesPane() = default;

QString FavoritesPane::title()
{
    return favText(kPaneTitle);
}

QLineEdit* FavoritesPane::filterBox() const
{
    return filter_->box();
}

QMenu* FavoritesPane::itemMenu() const
{
    return menu_;
}

void FavoritesPane::refill()
{
    if (tree_->editing()) {
        refillPending_ = true;  // a name being typed stays
        return;
    }
    refillPending_ = false;
    QStringList open;
    // Open folders are gathered by path, since clear() deletes the items themselves.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->isExpanded())
            open << FavoriteDragTree::pathOf(*it);
    }
    const QString current = FavoriteDragTree::pathOf(tree_->currentItem());
    {
        // Raised so that item changes made while clearing are not taken for renames.
        QScopedValueRollback<bool> guard(filling_, true);
        tree_->clear();
    }
    fill(nullptr);
    for (const QString& path : open) {
        // itemOf fills the folders leading to each path, so nested open folders are found again;
        // paths that no longer show are skipped.
        if (QTreeWidgetItem* item = itemOf(path))
            item->setExpanded(true);
    }
    if (QTreeWidgetItem* item = current.isEmpty() ? nullptr : itemOf(current))
        tree_->setCurrentItem(item);
    filter_->apply();
}

void FavoritesPane::fill(QTreeWidgetItem* folderItem)
{
    // The top level (nullptr) is filled every time, which is why refill() calls it only right
    // after clear(); a filled folder or a shortcut returns at once.
    if (folderItem && (folderItem->data(0, kFilledRole).toBool() || !FavoriteDragTree::isFolder(folderItem)))
        return;
    FavoritePlaces& places = favorites_.places();
    const QString folder = folderItem ? FavoriteDragTree::pathOf(folderItem) : places.root();
    const bool mostOnly = favorites_.store().values().mostFavChked;
    QScopedValueRollback<bool> guard(filling_, true);
    // Marked even when nothing below it shows, so an empty folder is not listed again.
    if (folderItem)
        folderItem->setData(0, kFilledRole, true);
    for (const FavoriteEntry& e : listFolder(folder, readMenuOrder(places.orderRecord(folder)), places.showHidden())) {
        // With MostFavChked only the marked ".url" files show (and every folder, to reach them).
        if (!e.folder && mostOnly && !(isUrlName(e.path) && readShortcut(e.path).most))
            continue;
        addItem(folderItem, e);
    }
    // addItem showed the indicator for every folder; an empty one, or one whose shortcuts are all
    // hidden by MostFavChked, loses it once filled.
    if (folderItem && folderItem->childCount() == 0)
        folderItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void FavoritesPane::addItem(QTreeWidgetItem* parent, const FavoriteEntry& entry)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setData(0, FavoriteDragTree::kPathRole, entry.path);
    item->setText(0, FavoriteDragTree::nameOf(entry.path));
    // Every item can be renamed in place; a shortcut is no drop target, so nothing is dropped onto
    // it.
    Qt::ItemFlags flags = item->flags() | Qt::ItemIsEditable;
    if (entry.folder)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    else
        flags &= ~Qt::ItemIsDropEnabled;
    item->setFlags(flags);
    styleItem(item);
}

void FavoritesPane::styleItem(QTreeWidgetItem* item)
{
    // setIcon, setFont and setToolTip emit itemChanged, which edited() must ignore.
    QScopedValueRollback<bool> guard(filling_, true);
    const FavoriteIcons& icons = FavoriteIcons::get();
    const QString path = FavoriteDragTree::pathOf(item);
    if (FavoriteDragTree::isFolder(item)) {
        item->setIcon(0, isMostFavoriteFolder(path) ? icons.mostFolder : icons.folder);
        QFont font = item->font(0);
        // The start folder setting is compared with a '/' added, as folder paths end in one.
        font.setBold(path == withSlash(favorites_.store().values().startFolder));
        item->setFont(0, font);
        return;
    }
    const Shortcut s = readShortcut(path);
    item->setIcon(0, s.most ? icons.mostLink : icons.link);
    item->setToolTip(0, s.url.isEmpty() ? path : s.url);
}

QTreeWidgetItem* FavoritesPane::itemOf(const QString& path)
{
    // Walks down from the top: at each level, the folder whose path is a prefix of `path` is
    // filled and searched next. For "/fav/a/b/x.url" that is "/fav/a/", then "/fav/a/b/", then the
    // item itself. Since folder paths end in '/', "/fav/ab.url" is not taken as lying below
    // "/fav/a/".
    QTreeWidgetItem* parent = nullptr;
    for (;;) {
        const int count = parent ? parent->childCount() : tree_->topLevelItemCount();
        QTreeWidgetItem* below = nullptr;
        for (int i = 0; i < count && !below; ++i) {
            QTreeWidgetItem* item = parent ? parent->child(i) : tree_->topLevelItem(i);
            const QString itemPath = FavoriteDragTree::pathOf(item);
            if (itemPath == path)
                return item;
            if (FavoriteDragTree::isFolder(item) && path.startsWith(itemPath))
                below = item;
        }
        // No item on this level holds the path or a folder above it, for example a shortcut hidden
        // by MostFavChked.
        if (!below)
            return nullptr;
        fill(below);
        parent = below;
    }
}

bool FavoritesPane::eventFilter(QObject* watched, QEvent* event)
{
    // F2 renames the current item while the tree has the focus; the frame's own F2 waits.
    const bool f2 = watched == tree_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
                    static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && tree_->currentItem() && !tree_->editing();
    if (f2) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            rename(tree_->currentItem());
        return true;
    }
    // The keys held at the click, as the click itself tells them.
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease)
        clickModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return QWidget::eventFilter(watched, event);
}

void FavoritesPane::clicked(QTreeWidgetItem* item)
{
    if (FavoriteDragTree::isFolder(item)) {
        fill(item);
        item->setExpanded(!item->isExpanded());
        return;
    }
    // Either source counts, and the stored modifiers are cleared so they do not carry over to a
    // later click.
    const bool ctrl = (clickModifiers_ | QApplication::keyboardModifiers()) & Qt::ControlModifier;
    clickModifiers_ = Qt::NoModifier;
    favorites_.openShortcut(FavoriteDragTree::pathOf(item), ctrl);
}

void FavoritesPane::rename(QTreeWidgetItem* item)
{
    if (!item)
        return;
    tree_->setCurrentItem(item);
    tree_->editItem(item);
}

void FavoritesPane::edited(QTreeWidgetItem* item)
{
    // Changes the code makes itself, under filling_, are not renames.
    if (filling_)
        return;
    const QString path = FavoriteDragTree::pathOf(item);
    const QString name = item->text(0).trimmed();
    // itemChanged also fires for icon, font and other data; only a text that differs from the
    // file's name is a rename.
    if (name == FavoriteDragTree::nameOf(path))
        return;  // not its name that changed
    // An empty name is refused without touching the disk, and the old text is put back as for any
    // failed rename.
    const QString renamed = name.isEmpty() ? QString() : organizer_.rename(path, name);
    QScopedValueRollback<bool> guard(filling_, true);
    if (renamed.isEmpty()) {
        item->setText(0, FavoriteDragTree::nameOf(path));  // the file keeps its name
        return;
    }
    // The item shows the name the file got and stays the current one; the tree is filled
    // anew once the editor has closed (a folder's items below it have new paths).
    item->setData(0, FavoriteDragTree::kPathRole, renamed);
    item->setText(0, FavoriteDragTree::nameOf(renamed));
    favorites_.markRebuildPending();
    refill();
}

void FavoritesPane::dropped(const QStringList& paths, const QString& folder, const QString& before)
{
    const QStringList placed = organizer_.place(paths, folder, before);
    if (placed.isEmpty())
        return;
    // The favorites are marked for a rebuild, and the refill shows the moved items in their new
    // folders.
    favorites_.markRebuildPending();
    refill();
    // The first placed item is looked up anew, filling its folders, because the refill replaced
    // every item.
    if (QTreeWidgetItem* item = itemOf(placed.first()))
        tree_->setCurrentItem(item);
}

void FavoritesPane::showMenu(QTreeWidgetItem* item, QPoint globalPos)
{
    if (!item)
        return;
    // An item menu that is still open is closed first; menu_ is a QPointer, so it is null once
    // that menu is gone.
    if (menu_)
        menu_->close();
    menu_ = commands_->popup(FavoriteDragTree::pathOf(item), globalPos, this);
}

void FavoritesPane::find(const QString& folder)
{
    filter_->open(folder, FavoriteDragTree::nameOf(folder));
}

}  // namespace favorites
