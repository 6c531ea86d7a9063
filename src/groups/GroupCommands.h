#pragma once

#include "command/CommandRouter.h"
#include "groups/GroupFile.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QAbstractItemModel;
class QMenu;

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}
namespace frame {
class CChildFrame;
class CMainFrame;
class PageWindowList;
class WindowCommands;
}

namespace groups {

class GroupFolder;

// The group commands of the frame: the Groups menu and its "&Add To Group" pop-up, the tab
// menu's "&Add to Group", opening a group (also the start-up group), saving the open windows
// as a group, the tool-bar "group" button and the organiser.
class GroupCommands : public QObject {
    Q_OBJECT
public:
    GroupCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, frame::WindowCommands& windows,
                  settings::SettingsStore& store, ui::Prompter& prompter);

    // Empties the Groups menu below its fixed items and lists the group files again.
    void rebuildGroupsMenu();
    // The first page opens at once, the others through the frame's pending-open list.
    void openGroup(const QString& name);
    void saveWindowsAsGroup();
    void organize();
    // The Groups menu under the tool-bar "group" button.
    void popUpGroupsMenu();

    QStringList shownGroups() const { return names_; }

private:
    void registerCommands();
    GroupFolder folder() const;
    // The address box's list: the URL fields of the group dialogs complete from it.
    QAbstractItemModel* typedAddresses() const;
    std::optional<GroupMember> memberOf(frame::CChildFrame* window) const;
    void addPageToGroup(int k, frame::CChildFrame* window);

    frame::CMainFrame& frame_;
    frame::PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    command::CommandTable commands_;
    QStringList names_;  // the groups as the Groups menu lists them
};

}  // namespace groups
