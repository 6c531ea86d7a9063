#pragma once

#include "groups/GroupFile.h"
#include "groups/GroupFolder.h"

#include <QStringList>

namespace groups {

// The rules of the "Organize Groups" dialog, apart from its widgets: the groups of the
// folder, the start group (at most one), the members of the group shown, and every change
// the dialog's buttons, its in-place renaming and its drag and drop make. Renames, deletes
// and new groups reach the folder at once; a group's members are written when another group
// is shown and at finish().
class GroupOrganizer {
public:
    GroupOrganizer(GroupFolder folder, QString startGroup);

    const QStringList& groups() const { return groups_; }
    const QString& startGroup() const { return startGroup_; }
    int shown() const { return shown_; }  // -1: none
    const QList<GroupMember>& members() const { return members_; }

    // Writes the members of the group shown so far back to its file, then shows `row`
    // (-1: none, and no members).
    void show(int row);
    // The check box of a row: checked, it is the start group (and no other row is);
    // unchecked, a start group of that name is cleared.
    void setChecked(int row, bool checked);

    // "New Group": appends a group named "New Group" (or "New Group (n)", the first n not in
    // the list) and creates its empty file. Returns its row.
    int newGroup();
    // Renames by moving the file; false (nothing changed) when the move could not be made.
    bool rename(int row, const QString& text);
    // Deletes the group's file; on success the row goes and no group is shown.
    bool remove(int row);

    // "Insert": before `before` (-1: at the end); returns the member's index. An empty name
    // becomes "blank" with the first unused number.
    int insert(const GroupMember& member, int before);
    void update(int index, const GroupMember& member);
    void removeMember(int index);
    // The spin control: one place later (step > 0) or earlier; returns the member's index.
    int move(int index, int step);
    // A member dropped on another group's row: added to that group's file and, unless
    // `keep` (Ctrl held), taken out of the shown group. False when nothing was done.
    bool drop(int index, int row, bool keep);

    // "Close": the shown group's members go to its file.
    void finish();

private:
    GroupMember cleaned(const GroupMember& member) const;
    void writeShown();

    GroupFolder folder_;
    QString startGroup_;
    QStringList groups_;
    int shown_ = -1;
    QList<GroupMember> members_;
};

}  // namespace groups
