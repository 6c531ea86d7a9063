/*
 * Holds the state behind the Organize Groups dialog: the group names, read once from the folder,
 * the start group, the row of the shown group and a working copy of its members. Rows and member
 * indexes are positions in groups_ and members_. Group-level changes reach the folder at once.
 * Member edits change only members_ until writeShown, which show() calls before loading another
 * group and finish() calls at the end.
 */
#include "groups/GroupOrganizer.h"

#include "groups/AddToGroupMenu.h"
#include "groups/GroupTexts.h"

namespace groups {

GroupOrganizer::GroupOrganizer(GroupFolder folder, QString startGroup)
    : folder_(std::move(folder)), startGroup_(std::move(startGroup))
{
    // The folder is created first, so names() reads an existing directory and newGroup can create
    // files in it.
    folder_.ensureExists();
    groups_ = folder_.names();
}

void GroupOrganizer::writeShown()
{
    // With no group shown there is nothing to write.
    if (shown_ >= 0 && shown_ < groups_.size())
        writeGroup(folder_.fileOf(groups_.at(shown_)), members_);
}

void GroupOrganizer::show(int row)
{
    writeShown();
    // Any row out of range, including -1, shows nothing.
    shown_ = row >= 0 && row < groups_.size() ? row : -1;
    members_ = shown_ >= 0 ? readGroup(folder_.fileOf(groups_.at(shown_))) : QList<GroupMember>();
}

void GroupOrganizer::setChecked(int row, bool checked)
{
    if (row < 0 || row >= groups_.size())
        return;
    // Checking a row replaces any earlier start group, so at most one is kept.
    if (checked)
        startGroup_ = groups_.at(row);
    else if (startGroup_ == groups_.at(row))
        startGroup_.clear();
}

int GroupOrganizer::newGroup()
{
    const QString base = groupText(kNewGroupName);
    QString name = base;
    // Example: with "New Group" and "New Group (1)" listed, the result is "New Group (2)". Only
    // groups_ is checked, with case-sensitive matching.
    for (int n = 1; groups_.contains(name); ++n)
        name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    groups_.append(name);
    // createEmpty leaves an existing file untouched; the row is added either way.
    folder_.createEmpty(name);
    return static_cast<int>(groups_.size()) - 1;
}

bool GroupOrganizer::rename(int row, const QString& text)
{
    if (row < 0 || row >= groups_.size())
        return false;
    const QString from = groups_.at(row);
    const QString to = text.trimmed();
    // An unchanged name after trimming succeeds without any file operation.
    if (to == from)
        return true;
    // The list is checked before the folder, whose rename also refuses unacceptable names and
    // names already taken.
    if (groups_.contains(to) || !folder_.rename(from, to))
        return false;
    groups_[row] = to;
    // The start group follows the rename.
    if (startGroup_ == from)
        startGroup_ = to;
    return true;
}

bool GroupOrganizer::remove(int row)
{
    if (row < 0 || row >= groups_.size() || !folder_.remove(groups_.at(row)))
        return false;
    // Compared before the row is removed.
    if (startGroup_ == groups_.at(row))
        startGroup_.clear();
    groups_.removeAt(row);
    // Rows after the removed one shift, so no group stays shown and no members are kept.
    shown_ = -1;
    members_.clear();
    return true;
}

GroupMember GroupOrganizer::cleaned(const GroupMember& member) const
{
    GroupMember out{memberNameFromInput(member.name), addressFromInput(member.url)};
    // Example: a name of only spaces trims to empty and gets an unused "blank" name.
    if (out.name.isEmpty())
        out.name = unusedBlankName(members_);
    return out;
}

int GroupOrganizer::insert(const GroupMember& member, int before)
{
    const GroupMember m = cleaned(member);
    // Example: with 3 members, before = 1 inserts at 1, while -1 or 5 appends at 3.
    const int at = before >= 0 && before < members_.size() ? before : static_cast<int>(members_.size());
    members_.insert(at, m);
    return at;
}

void GroupOrganizer::update(int index, const GroupMember& member)
{
    if (index >= 0 && index < members_.size())
        members_[index] = cleaned(member);
}

void GroupOrganizer::removeMember(int index)
{
    if (index >= 0 && index < members_.size())
        members_.removeAt(index);
}

int GroupOrganizer::move(int index, int step)
{
    if (index < 0 || index >= members_.size() || step == 0)
        return index;
    // The member moves one place whatever the size of step: step = 5 moves it one place later.
    const int to = index + (step > 0 ? 1 : -1);
    // At either end nothing moves, and the index comes back unchanged.
    if (to < 0 || to >= members_.size())
        return index;
    members_.move(index, to);
    return to;
}

bool GroupOrganizer::drop(int index, int row, bool keep)
{
    // The shown group is refused: its file is rewritten from members_ at the next show or finish,
    // which would lose the added member.
    if (index < 0 || index >= members_.size() || row < 0 || row >= groups_.size() || row == shown_)
        return false;
    // A member of the same name in the target group gets the new address.
    if (!addMember(folder_.fileOf(groups_.at(row)), members_.at(index)))
        return false;
    if (!keep)
        members_.removeAt(index);
    return true;
}

void GroupOrganizer::finish()
{
    writeShown();
}

}  // namespace groups
