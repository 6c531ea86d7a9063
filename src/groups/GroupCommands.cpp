/*
 * Connects the group commands to the main frame. The constructor registers the handlers in a
 * command table, builds the Groups menu from the files in the group folder, and refills the tab
 * menu's add-to-group submenu each time the window commands emit tabMenuFilled. names_ is replaced
 * only by rebuildGroupsMenu, and both command id ranges index into it: OpenGroupFirst + k opens
 * names_[k], and AddToGroupFirst + k adds the active page to names_[k]. Saving windows as a group
 * and organising groups both rebuild the menu afterwards, so the ids keep matching the files. The
 * folder is read from the settings at every call.
 */
#include "groups/GroupCommands.h"

#include "command/CommandIds.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "frame/WindowCommands.h"
#include "groups/AddToGroupMenu.h"
#include "groups/GroupFolder.h"
#include "groups/GroupTexts.h"
#include "groups/OrganizeGroupsDialog.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>

namespace groups {

namespace {

// The Groups menu keeps "&Organize Groups...", "Save Windows As Group...", "&Add To Group"
// and a separator; the groups follow.
constexpr int kFixedItems = 4;

}  // namespace

GroupCommands::GroupCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, frame::WindowCommands& windows,
                             settings::SettingsStore& store, ui::Prompter& prompter)
    : QObject(&frame), frame_(frame), pages_(pages), store_(store), prompter_(prompter)
{
    // The handlers are in the table before any menu item that reaches them through runCommand
    // exists.
    registerCommands();
    rebuildGroupsMenu();
    // The submenu is refilled every time the tab menu opens, and the lambda captures that tab's
    // window, so the member comes from the tab the menu was opened on rather than from the active
    // window.
    connect(&windows, &frame::WindowCommands::tabMenuFilled, this, [this](QMenu* menu, frame::CChildFrame* window) {
        if (QMenu* add = frame::FrameMenus::findSubMenu(menu, cmd::MenuId::TabAddToGroup))
            fillAddToGroupMenu(add, folder().path(), prompter_, [this, window] { return memberOf(window); }, typedAddresses());
    });
}

QAbstractItemModel* GroupCommands::typedAddresses() const
{
    // When the frame has no address box, the result is null and the group dialogs offer no
    // completion.
    QComboBox* box = frame_.bars()->addressBox();
    return box ? box->model() : nullptr;
}

GroupFolder GroupCommands::folder() const
{
    // A fresh GroupFolder is built at every call, so a changed GroupPath setting takes effect at
    // the next command; the constructor adds the trailing '/'.
    return GroupFolder(store_.values().groupPath);
}

void GroupCommands::registerCommands()
{
    commands_.add({
        {cmd::OrganizeGroups, [this] { organize(); }, {}},
        {cmd::SaveWindowsAsGroup, [this] { saveWindowsAsGroup(); }, {}},
        {cmd::OpenStartupGroup, [this] { openGroup(store_.values().startGroup); }, {}},
        {cmd::GroupButton, [this] { popUpGroupsMenu(); }, {}},
    });
    // The range holds kMaxGroups ids, and names() lists no more than that, so every listed group
    // has an id. Example: OpenGroupFirst + 2 opens names_[2]; an id past the end makes value()
    // return an empty string, which openGroup ignores.
    commands_.addRange(cmd::OpenGroupFirst, cmd::OpenGroupFirst + GroupFolder::kMaxGroups - 1, [this](int id) {
        openGroup(names_.value(id - cmd::OpenGroupFirst));
    });
    commands_.addRange(cmd::AddToGroupFirst, cmd::AddToGroupFirst + GroupFolder::kMaxGroups - 1, [this](int id) {
        // The page is the window that is active when the command runs; addPageToGroup checks k
        // against the current names_.
        addPageToGroup(id - cmd::AddToGroupFirst, pages_.activeWindow());
    });
    frame_.addCommandTable(&commands_);
}

void GroupCommands::rebuildGroupsMenu()
{
    const GroupFolder groups = folder();
    // The folder is created first so that names() lists an existing directory; a failure is not
    // reported here.
    groups.ensureExists();
    // names_ is refreshed before the menu lookup, so the command ranges follow the folder even
    // when there is no Groups menu.
    names_ = groups.names();
    QMenu* menu = frame_.menus()->findMenu(cmd::MenuId::Groups);
    if (!menu)
        return;
    // The action list is copied first, and the loop starts after the fixed items, so only the
    // group entries are removed and deleted.
    const QList<QAction*> items = menu->actions();
    for (int i = kFixedItems; i < items.size(); ++i) {
        menu->removeAction(items.at(i));
        delete items.at(i);
    }
    for (int k = 0; k < names_.size(); ++k) {
        QAction* item = menu->addAction(groupItemText(k, names_.at(k)));
        const int id = cmd::OpenGroupFirst + k;
        item->setData(id);
        // The item goes through runCommand, so the menu and the command id share the same handler.
        connect(item, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
    if (QMenu* add = frame_.menus()->findMenu(cmd::MenuId::AddToGroup))
        fillAddToGroupMenu(add, groups.path(), prompter_, [this] { return memberOf(pages_.activeWindow()); },
                           typedAddresses());
}

void GroupCommands::openGroup(const QString& name)
{
    // Covers an unset start group and an id with no group behind it.
    if (name.isEmpty())
        return;
    // A missing group file yields no addresses, so nothing opens.
    pages_.openBatch(groupAddresses(folder().fileOf(name)), false);
}

std::optional<GroupMember> GroupCommands::memberOf(frame::CChildFrame* window) const
{
    // A frame without a view has no page to add, and the callers then do nothing.
    if (!window || !window->view())
        return std::nullopt;
    return GroupMember{window->pageTitle(), frame::PageWindowList::addressOf(window)};
}

void GroupCommands::addPageToGroup(int k, frame::CChildFrame* window)
{
    // k comes from a command id and can be past the end once the folder holds fewer groups than
    // the menu showed.
    if (k < 0 || k >= names_.size())
        return;
    if (const std::optional<GroupMember> member = memberOf(window))
        askAndAddMember(prompter_, folder().fileOf(names_.at(k)), *member, typedAddresses());
}

void GroupCommands::saveWindowsAsGroup()
{
    if (pages_.count() == 0)
        return;
    const GroupFolder groups = folder();
    groups.ensureExists();
    // The dialog shows the group files and adds their extension to a bare name before it asks
    // about replacing one; a name it was given otherwise gets the extension here, and is asked
    // about here.
    const auto chosen = prompter_.askSaveFileOfType(groupText(kSaveWindowsAsGroup), groups.path(), {groupText(kGroupFiles)});
    // Covers a cancelled dialog and an empty name.
    if (!chosen || chosen->path.isEmpty())
        return;
    // Example: "work" becomes "work.cgp" and "Work.CGP" stays as it is; only a changed path needs
    // the question below.
    const QString path = groupSavePath(chosen->path);
    if (path != chosen->path && QFileInfo::exists(path) &&
        !prompter_.askYesNo(groupText(kReplaceGroupQuestion).arg(QFileInfo(path).completeBaseName())))
        return;
    // Members are numbered by tab position; a tab without a view leaves its number unused.
    QList<GroupMember> members;
    frame::CTabBarCtrl* tabs = pages_.tabs().bar();
    // Example: with three tabs where only the first and third have views, the members are blank1
    // and blank3.
    for (int i = 0; i < tabs->count(); ++i) {
        frame::CChildFrame* window = tabs->windowAt(i);
        if (window && window->view())
            members.append({QStringLiteral("blank%1").arg(i + 1), frame::PageWindowList::addressOf(window)});
    }
    writeGroup(path, members);
    // The new file appears in the Groups menu and gets an id.
    rebuildGroupsMenu();
}

void GroupCommands::organize()
{
    // The callback opens a member's address, double-clicked in the dialog, in a fresh window.
    OrganizeGroupsDialog dialog(folder(), store_.values().startGroup, prompter_, typedAddresses(),
                                [this](const QString& url) {
                                    pages_.openWindow({frame::OpenRequest::FreshAndNavigate, frame::OpenRequest::Address,
                                                       url, nullptr, true});
                                });
    if (prompter_.runDialog(dialog)) {
        // The shown group's members, and the start group, are saved only when the dialog is
        // accepted.
        dialog.finish();
        store_.set(&settings::Settings::startGroup, dialog.startGroup());
    }
    // This runs even after a rejected dialog, because renames, deletions and new groups have
    // already reached the folder.
    rebuildGroupsMenu();
}

void GroupCommands::popUpGroupsMenu()
{
    QMenu* menu = frame_.menus()->findMenu(cmd::MenuId::Groups);
    if (!menu)
        return;
    // The cursor position is used unless a visible group button is found; the menu then drops from
    // that button's bottom-left corner, and the last such button wins.
    QPoint at = QCursor::pos();
    if (QToolBar* bar = frame_.bars()->band(cmd::ToolBar)) {
        for (QAction* a : bar->actions()) {
            // Tool-bar actions carry their command id in data().
            QWidget* button = a->data().toInt() == cmd::GroupButton ? bar->widgetForAction(a) : nullptr;
            if (button && button->isVisible())
                at = button->mapToGlobal(QPoint(0, button->height()));
        }
    }
    menu->popup(at);
}

}  // namespace groups
