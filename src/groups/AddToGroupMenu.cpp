/*
 * Builds "Add To Group" menus and adds the chosen members to group files. Each menu item captures
 * its group's file path. When the item is chosen, it asks the source for a member and hands it to
 * askAndAddMember, which runs the member dialog, gives an empty name the first unused "blank"
 * number, and writes the member to the file.
 */
#include "groups/AddToGroupMenu.h"

#include "groups/GroupFolder.h"
#include "groups/GroupTexts.h"
#include "groups/MemberDialog.h"
#include "ui/Prompter.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QPointer>

namespace groups {

void fillAddToGroupMenu(QMenu* menu, const QString& folder, ui::Prompter& prompter, MemberSource source,
                        QAbstractItemModel* addresses)
{
    menu->clear();
    const GroupFolder groups(folder);
    groups.ensureExists();
    const QStringList names = groups.names();
    for (int k = 0; k < names.size(); ++k) {
        const QString file = groups.fileOf(names.at(k));
        QAction* item = menu->addAction(groupItemText(k, names.at(k)));
        // A model that is destroyed before the item is chosen reaches the dialog as null.
        QPointer<QAbstractItemModel> model(addresses);
        QObject::connect(item, &QAction::triggered, menu, [&prompter, source, file, model] {
            // When the source is empty, or gives nothing, no question is asked.
            if (const std::optional<GroupMember> offered = source ? source() : std::nullopt)
                askAndAddMember(prompter, file, *offered, model);
        });
    }
    if (names.isEmpty())
        menu->addAction(groupText(kEmpty))->setEnabled(false);
    menu->setEnabled(true);
}

bool askAndAddMember(ui::Prompter& prompter, const QString& path, const GroupMember& offered,
                     QAbstractItemModel* addresses)
{
    MemberDialog dialog(offered, addresses);
    if (!prompter.runDialog(dialog))
        return false;
    GroupMember member = dialog.member();
    if (member.name.isEmpty())
        member.name = unusedBlankName(readGroup(path));
    return addMember(path, member);
}

QString unusedBlankName(const QList<GroupMember>& members)
{
    // The search counts up from 1 until a name is free. For members "blank1" and "BLANK2" it
    // returns "blank3".
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("blank%1").arg(n);
        const bool used = std::any_of(members.begin(), members.end(), [&](const GroupMember& m) {
            return m.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!used)
            return name;
    }
}

}  // namespace groups
