/*
 * Backs the context menus of the favorites tree. popup stores the clicked path in target_ and
 * builds the folder or shortcut menu through the router; every command registered in the
 * constructor then acts on that target_, so popup must run before any of them. Commands that
 * change files report through changed, which marks the menus for a rebuild and refills the pane
 * unless the tree was already updated in place. When the menu opens, each toggle's text is set
 * from the target's current state.
 */
#include "favorites/FavoriteItemCommands.h"

#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritePropertiesDialog.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/FavoritesOrganizer.h"
#include "favorites/FavoritesPane.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FolderPages.h"
#include "favorites/Shortcut.h"
#include "frame/FrameMenus.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTreeWidgetItem>

namespace favorites {

using S = settings::Settings;

FavoriteItemCommands::FavoriteItemCommands(FavoritesPane& pane, FavoritesCommands& favorites,
                                           FavoritesOrganizer& organizer)
    : pane_(pane), favorites_(favorites), organizer_(organizer)
{
    using command::CommandState;
    // This command's state follows whether a start folder is set in the settings.
    auto startFolderSet = [this] { return CommandState{!favorites_.store().values().startFolder.isEmpty(), false}; };
    commands_.add({
        {cmd::FavOpenInNewWindow, [this] { favorites_.openShortcut(target_, true); }, {}},
        {cmd::FavCopyAddress, [this] { QGuiApplication::clipboard()->setText(readShortcut(target_).url); }, {}},
        {cmd::FavRename, [this] { pane_.rename(pane_.itemOf(target_)); }, {}},
        {cmd::FavDelete, [this] { deleteTarget(); }, {}},
        {cmd::FavProperties, [this] { properties(); }, {}},
        {cmd::FavSetMost, [this] { toggleMost(); }, {}},
        {cmd::FavAddToStartFolder, [this] { addToStartFolder(); }, startFolderSet},
        {cmd::FavAddAlias,
         [this] {
             // The alias and shortcut tables are optional callbacks: while one is unset its
             // command does nothing, and its state says so.
             if (favorites_.urlTables().addAlias)
                 favorites_.urlTables().addAlias(FavoriteDragTree::nameOf(target_), readShortcut(target_).url);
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
        {cmd::FavFind, [this] { pane_.find(target_); }, {}},
        {cmd::FavResetOrder, [this] { resetOrder(); }, {}},
    });
}

QMenu* FavoriteItemCommands::popup(const QString& path, QPoint globalPos, QWidget* parent)
{
    // Kept for the command lambdas, which all act on the path given in the last call.
    target_ = path;
    const bool folder = path.endsWith(QLatin1Char('/'));
    auto* menu = new QMenu(parent);
    // Deleted when it closes; popup() does not block, so the menu returned is still open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    frame::FrameMenus::fillOnce(menu, folder ? command::favoriteFolderMenu() : command::favoriteUrlMenu(), router_);
    // The toggles say what they would do now.
    for (QAction* a : menu->actions()) {
        const int id = a->data().toInt();
        // The shortcut file is read at each opening, so the toggle offers to unset the mark when
        // it is already set.
        if (id == cmd::FavSetMost && readShortcut(target_).most)
            a->setText(favText(kUnsetMost));
        else if (id == cmd::FavSetStartFolder && target_ == withSlash(favorites_.store().values().startFolder))
            a->setText(favText(kUnsetStartFolder));
        else if (id == cmd::FavSetMostFolder && isMostFavoriteFolder(target_))
            a->setText(favText(kUnsetMostFolder));
    }
    // The group submenu, when the layout has one, is filled for this target and enabled.
    if (QMenu* groups = frame::FrameMenus::findSubMenu(menu, cmd::MenuId::FavoriteAddToGroup)) {
        favorites_.fillAddToGroup(groups, target_);
        groups->setEnabled(true);
    }
    menu->popup(globalPos);
    return menu;
}

void FavoriteItemCommands::changed(bool refill)
{
    favorites_.markRebuildPending();
    if (refill)
        pane_.refill();
}

void FavoriteItemCommands::openAll(bool mostOnly)
{
    // The folder's children are filled in before they are counted; only its direct shortcuts are
    // taken, not those in subfolders.
    QTreeWidgetItem* folder = pane_.itemOf(target_);
    if (!folder)
        return;
    pane_.fill(folder);
    QStringList paths;
    for (int i = 0; i < folder->childCount(); ++i) {
        if (!FavoriteDragTree::isFolder(folder->child(i)))
            paths << FavoriteDragTree::pathOf(folder->child(i));
    }
    favorites_.openPages(shortcutPages(paths, mostOnly, favorites_.store().values().maxWins));
}

void FavoriteItemCommands::deleteTarget()
{
    // A shortcut goes without a question; a folder that holds anything only after one.
    if (FavoritesOrganizer::isNonEmptyFolder(target_) &&
        !favorites_.prompter().askYesNo(favText(kDeleteFolderQuestion).arg(FavoriteDragTree::nameOf(target_))))
        return;
    // When the removal fails, the item stays and nothing is marked as changed.
    if (!organizer_.remove(target_))
        return;
    // The item is taken out of the tree directly, so the tree need not be refilled; hence
    // changed(false).
    delete pane_.itemOf(target_);
    changed(false);
}

void FavoriteItemCommands::properties()
{
    const Shortcut s = readShortcut(target_);
    const bool url = isUrlName(target_);
    const QString name = FavoriteDragTree::nameOf(target_);
    FavoritePropertiesDialog dialog(name, s.url, url, &pane_);
    if (!favorites_.prompter().runDialog(dialog))
        return;
    // Only a URL shortcut's address can change, and an empty address keeps the old one. The
    // address is written before the rename, while target_ still names the file.
    if (url && !dialog.url().isEmpty() && dialog.url() != s.url)
        setShortcutUrl(target_, dialog.url());
    if (!dialog.name().isEmpty() && dialog.name() != name)
        organizer_.rename(target_, dialog.name());
    changed();
}

void FavoriteItemCommands::toggleMost()
{
    // Only an existing URL shortcut file can carry the mark; anything else gets a message.
    if (!isUrlName(target_) || !QFileInfo(target_).isFile()) {
        favorites_.prompter().inform(favText(kNotAUrl));
        return;
    }
    if (setMostFavorite(target_, !readShortcut(target_).most))
        changed();
}

void FavoriteItemCommands::toggleMostFolder()
{
    // Only the folder's own item is restyled afterwards, so the tree is not refilled.
    if (!setMostFavoriteFolder(target_, !isMostFavoriteFolder(target_)))
        return;
    changed(false);
    if (QTreeWidgetItem* item = pane_.itemOf(target_))
        pane_.styleItem(item);
}

void FavoriteItemCommands::toggleStartFolder()
{
    settings::SettingsStore& store = favorites_.store();
    const bool isStart = target_ == withSlash(store.values().startFolder);
    // Choosing the current start folder clears the setting; any other folder becomes the start
    // folder.
    store.set(&S::startFolder, isStart ? QString() : target_);
    changed(false);
}

void FavoriteItemCommands::addToStartFolder()
{
    const QString folder = favorites_.store().values().startFolder;
    // An empty result from copyInto means nothing was copied, so only a real copy counts as a
    // change.
    if (!folder.isEmpty() && !organizer_.copyInto(target_, folder).isEmpty())
        changed();
}

void FavoriteItemCommands::resetOrder()
{
    // The folder's stored order record is removed, and the refill shows the folder without it.
    favorites_.places().removeOrderRecord(target_);
    changed();
}

}  // namespace favorites
