#include "favorites/FavoritesPane.h"

#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoriteIcons.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritePropertiesDialog.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FolderListing.h"
#include "favorites/FolderPages.h"
#include "favorites/Shortcut.h"
#include "frame/FrameMenus.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace favorites {

namespace {

using S = settings::Settings;
constexpr int kFilledRole = Qt::UserRole + 1;

bool isUrlPath(const QString& path)
{
    return path.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
}

// The name an item shows: a folder's name, a shortcut's file name without its extension.
QString shownName(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        return QDir(path).dirName();
    return itemText(QFileInfo(path).fileName(), true, 0);
}

}  // namespace

FavoritesPane::FavoritesPane(FavoritesCommands& favorites, QWidget* parent)
    : QWidget(parent), favorites_(favorites), organizer_(favorites.places())
{
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("find"));
    filter_->setClearButtonEnabled(true);
    filter_->hide();
    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });

    tree_ = new FavoriteDragTree(favorites.places().root(),
                                 [this](const QStringList& paths, const FavoriteDragTree::Place& place) {
                                     dropped(paths, place.folder, place.before);
                                 },
                                 this);
    tree_->setObjectName(QStringLiteral("favorites"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(filter_);
    layout->addWidget(tree_, 1);

    registerCommands();
    connect(&favorites_, &FavoritesCommands::rebuilt, this, [this] { refill(); });
    settings::SettingsStore& store = favorites_.store();
    store.watch(&S::mostFavChked, this, [this] { refill(); });
    store.watch(&S::startFolder, this, [this] { refill(); });
    refill();
}

FavoritesPane::~FavoritesPane() = default;

QString FavoritesPane::title()
{
    return favText(kPaneTitle);
}

void FavoritesPane::registerCommands()
{
    using command::CommandState;
    auto startFolderSet = [this] { return CommandState{!favorites_.store().values().startFolder.isEmpty(), false}; };
    commands_.add({
        {cmd::FavOpenInNewWindow, [this] { favorites_.openShortcut(target_, true); }, {}},
        {cmd::FavCopyAddress, [this] { QGuiApplication::clipboard()->setText(readShortcut(target_).url); }, {}},
        {cmd::FavRename, [this] { rename(itemOf(target_)); }, {}},
        {cmd::FavDelete, [this] { deleteTarget(); }, {}},
        {cmd::FavProperties, [this] { properties(); }, {}},
        {cmd::FavSetMost, [this] { toggleMost(); }, {}},
        {cmd::FavAddToStartFolder, [this] { addToStartFolder(); }, startFolderSet},
        {cmd::FavAddAlias,
         [this] {
             if (favorites_.urlTables().addAlias)
                 favorites_.urlTables().addAlias(shownName(target_), readShortcut(target_).url);
         },
         [this] { return CommandState{static_cast<bool>(favorites_.urlTables().addAlias), false}; }},
        {cmd::FavAddShortcut,
         [this] {
             if (favorites_.urlTables().addShortcut)
                 favorites_.urlTables().addShortcut(readShortcut(target_).url);
         },
         [this] { return CommandState{static_cast<bool>(favorites_.urlTables().addShortcut), false}; }},
        {cmd::FavOpenAllLinks, [this] { openAll(false); }, {}},
        {cmd::FavOpenMost, [this] { openAll(true); }, {}},
        {cmd::FavSetStartFolder, [this] { toggleStartFolder(); }, {}},
        {cmd::FavSetMostFolder, [this] { toggleMostFolder(); }, {}},
        {cmd::FavFind, [this] { showFilter(target_); }, {}},
        {cmd::FavResetOrder, [this] { resetOrder(); }, {}},
    });
}

void FavoritesPane::refill()
{
    if (tree_->editing()) {
        refillPending_ = true;  // a name being typed stays
        return;
    }
    refillPending_ = false;
    QStringList open;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->isExpanded())
            open << FavoriteDragTree::pathOf(*it);
    }
    const QString current = FavoriteDragTree::pathOf(tree_->currentItem());
    {
        QScopedValueRollback<bool> guard(filling_, true);
        tree_->clear();
    }
    fill(nullptr);
    for (const QString& path : open) {
        if (QTreeWidgetItem* item = itemOf(path))
            item->setExpanded(true);
    }
    if (QTreeWidgetItem* item = current.isEmpty() ? nullptr : itemOf(current))
        tree_->setCurrentItem(item);
    applyFilter();
}

void FavoritesPane::fill(QTreeWidgetItem* folderItem)
{
    if (folderItem && (folderItem->data(0, kFilledRole).toBool() || !FavoriteDragTree::isFolder(folderItem)))
        return;
    FavoritePlaces& places = favorites_.places();
    const QString folder = folderItem ? FavoriteDragTree::pathOf(folderItem) : places.root();
    const bool mostOnly = favorites_.store().values().mostFavChked;
    QScopedValueRollback<bool> guard(filling_, true);
    if (folderItem)
        folderItem->setData(0, kFilledRole, true);
    for (const FavoriteEntry& e : listFolder(folder, readMenuOrder(places.orderRecord(folder)), places.showHidden())) {
        // With MostFavChked only the marked ".url" files show (and every folder, to reach them).
        if (!e.folder && mostOnly && !(isUrlPath(e.path) && readShortcut(e.path).most))
            continue;
        addItem(folderItem, e);
    }
    if (folderItem && folderItem->childCount() == 0)
        folderItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void FavoritesPane::addItem(QTreeWidgetItem* parent, const FavoriteEntry& entry)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setData(0, FavoriteDragTree::kPathRole, entry.path);
    item->setText(0, shownName(entry.path));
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
    QScopedValueRollback<bool> guard(filling_, true);
    const FavoriteIcons& icons = FavoriteIcons::get();
    const QString path = FavoriteDragTree::pathOf(item);
    if (FavoriteDragTree::isFolder(item)) {
        item->setIcon(0, isMostFavoriteFolder(path) ? icons.mostFolder : icons.folder);
        QFont font = item->font(0);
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
        if (!below)
            return nullptr;
        fill(below);
        parent = below;
    }
}

bool FavoritesPane::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the filter box closes it; the frame's own Escape key waits meanwhile.
    const bool escape = watched == filter_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (escape) {
        closeFilter();
        return true;
    }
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
    if (tree_ && watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease)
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
    if (filling_)
        return;
    const QString path = FavoriteDragTree::pathOf(item);
    const QString name = item->text(0).trimmed();
    if (name == shownName(path))
        return;  // not its name that changed
    const QString renamed = name.isEmpty() ? QString() : organizer_.rename(path, name);
    QScopedValueRollback<bool> guard(filling_, true);
    if (renamed.isEmpty()) {
        item->setText(0, shownName(path));  // the file keeps its name
        return;
    }
    // The item shows the name the file got and stays the current one; the tree is filled
    // anew once the editor has closed (a folder's items below it have new paths).
    item->setData(0, FavoriteDragTree::kPathRole, renamed);
    item->setText(0, shownName(renamed));
    changed();
    refill();
}

void FavoritesPane::dropped(const QStringList& paths, const QString& folder, const QString& before)
{
    const QStringList placed = organizer_.place(paths, folder, before);
    if (placed.isEmpty())
        return;
    changed();
    refill();
    if (QTreeWidgetItem* item = itemOf(placed.first()))
        tree_->setCurrentItem(item);
}

void FavoritesPane::changed()
{
    favorites_.markRebuildPending();
}

void FavoritesPane::showMenu(QTreeWidgetItem* item, QPoint globalPos)
{
    if (!item)
        return;
    if (menu_)
        menu_->close();
    target_ = FavoriteDragTree::pathOf(item);
    const bool folder = FavoriteDragTree::isFolder(item);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    frame::FrameMenus::fillOnce(menu, folder ? command::favoriteFolderMenu() : command::favoriteUrlMenu(), router_);
    // The toggles say what they would do now.
    for (QAction* a : menu->actions()) {
        const int id = a->data().toInt();
        if (id == cmd::FavSetMost && readShortcut(target_).most)
            a->setText(favText(kUnsetMost));
        else if (id == cmd::FavSetStartFolder && target_ == withSlash(favorites_.store().values().startFolder))
            a->setText(favText(kUnsetStartFolder));
        else if (id == cmd::FavSetMostFolder && isMostFavoriteFolder(target_))
            a->setText(favText(kUnsetMostFolder));
    }
    if (QMenu* groups = frame::FrameMenus::findSubMenu(menu, cmd::MenuId::FavoriteAddToGroup)) {
        favorites_.fillAddToGroup(groups, target_);
        groups->setEnabled(true);
    }
    menu_ = menu;
    menu->popup(globalPos);
}

void FavoritesPane::openAll(bool mostOnly)
{
    QTreeWidgetItem* folder = itemOf(target_);
    if (!folder)
        return;
    fill(folder);
    QStringList paths;
    for (int i = 0; i < folder->childCount(); ++i) {
        if (!FavoriteDragTree::isFolder(folder->child(i)))
            paths << FavoriteDragTree::pathOf(folder->child(i));
    }
    favorites_.openPages(shortcutPages(paths, mostOnly, favorites_.store().values().maxWins));
}

void FavoritesPane::deleteTarget()
{
    // A shortcut goes without a question; a folder that holds anything only after one.
    if (FavoritesOrganizer::isNonEmptyFolder(target_) &&
        !favorites_.prompter().askYesNo(favText(kDeleteFolderQuestion).arg(shownName(target_))))
        return;
    if (!organizer_.remove(target_))
        return;
    delete itemOf(target_);
    changed();
}

void FavoritesPane::properties()
{
    const Shortcut s = readShortcut(target_);
    const bool url = isUrlPath(target_);
    FavoritePropertiesDialog dialog(shownName(target_), s.url, url, this);
    if (!favorites_.prompter().runDialog(dialog))
        return;
    if (url && !dialog.url().isEmpty() && dialog.url() != s.url)
        setShortcutUrl(target_, dialog.url());
    if (!dialog.name().isEmpty() && dialog.name() != shownName(target_))
        organizer_.rename(target_, dialog.name());
    changed();
    refill();
}

void FavoritesPane::toggleMost()
{
    if (!isUrlPath(target_) || !QFileInfo(target_).isFile()) {
        favorites_.prompter().inform(favText(kNotAUrl));
        return;
    }
    if (!setMostFavorite(target_, !readShortcut(target_).most))
        return;
    changed();
    refill();
}

void FavoritesPane::toggleMostFolder()
{
    if (!setMostFavoriteFolder(target_, !isMostFavoriteFolder(target_)))
        return;
    changed();
    if (QTreeWidgetItem* item = itemOf(target_))
        styleItem(item);
}

void FavoritesPane::toggleStartFolder()
{
    settings::SettingsStore& store = favorites_.store();
    const bool isStart = target_ == withSlash(store.values().startFolder);
    store.set(&S::startFolder, isStart ? QString() : target_);
    changed();
}

void FavoritesPane::addToStartFolder()
{
    const QString folder = favorites_.store().values().startFolder;
    if (folder.isEmpty() || organizer_.copyInto(target_, folder).isEmpty())
        return;
    changed();
    refill();
}

void FavoritesPane::resetOrder()
{
    favorites_.places().removeOrderRecord(target_);
    changed();
    refill();
}

void FavoritesPane::showFilter(const QString& folder)
{
    filterScope_ = folder;
    filter_->setPlaceholderText(favText(kFindHint).arg(shownName(folder)));
    filter_->show();
    filter_->setFocus();
    applyFilter();
}

void FavoritesPane::closeFilter()
{
    filter_->clear();
    filter_->hide();
    filterScope_.clear();
    applyFilter();
    tree_->setFocus();
}

bool FavoritesPane::filterItem(QTreeWidgetItem* item, const QString& text)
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
    const bool inScope = path.startsWith(filterScope_) && path != filterScope_;
    const bool onTheWay = folder && filterScope_.startsWith(path);
    bool shown = inScope && item->text(0).contains(text, Qt::CaseInsensitive);
    if (folder && (inScope || onTheWay)) {
        fill(item);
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

void FavoritesPane::applyFilter()
{
    const QString text = filter_->isHidden() ? QString() : filter_->text().trimmed();
    if (filterScope_.isEmpty())
        filterScope_ = favorites_.places().root();
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        filterItem(tree_->topLevelItem(i), text);
}

}  // namespace favorites
