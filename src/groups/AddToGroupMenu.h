#pragma once

#include "groups/GroupFile.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QMenu;

namespace ui {
class Prompter;
}

namespace groups {

// What a page, a tab or a favorite offers to a group at the moment its item is chosen;
// nothing when there is nothing to add (no page window, no view).
using MemberSource = std::function<std::optional<GroupMember>()>;

// An "Add To Group" pop-up: empties `menu` and gives it one item per group of `folder`
// ("1. name", … at most 255), or one disabled "Empty". Choosing a group asks "URL in Group"
// with what `source` gives and, on OK, adds the member to that group's file.
// `addresses` (may be null): the typed addresses the dialog's URL field completes from.
void fillAddToGroupMenu(QMenu* menu, const QString& folder, ui::Prompter& prompter, MemberSource source,
                        QAbstractItemModel* addresses = nullptr);

// Asks "URL in Group" filled with `offered` and adds the answer to the group file `path`.
// A name left empty becomes "blank" with the first number the group does not use yet.
// False when the question was cancelled or the file could not be written.
bool askAndAddMember(ui::Prompter& prompter, const QString& path, const GroupMember& offered,
                     QAbstractItemModel* addresses = nullptr);

// "blank" + the smallest number from 1 that no member of `members` is named (in any case).
QString unusedBlankName(const QList<GroupMember>& members);

}  // namespace groups
