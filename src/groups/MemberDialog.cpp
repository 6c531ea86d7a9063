/*
 * Builds the "URL in Group" form: a name field and an address field, with OK and Cancel, and
 * optional completion of the address from the typed-address model. OK is enabled from the starting
 * address and then follows each user edit of either field. member() returns the typed values
 * cleaned the same way the group file functions clean input.
 */
#include "groups/MemberDialog.h"

#include "groups/GroupTexts.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace groups {

MemberDialog::MemberDialog(const GroupMember& member, QAbstractItemModel* addresses, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(member.name)), url_(new QLineEdit(member.url))
{
    if (addresses) {
        // The completer is parented to the URL field, so it is deleted with it; it matches without
        // regard to case and shows a pop-up list.
        auto* completer = new QCompleter(addresses, url_);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        url_->setCompleter(completer);
    }
    setWindowTitle(groupText(kUrlInGroup));
    name_->setObjectName(QStringLiteral("name"));
    url_->setObjectName(QStringLiteral("url"));
    auto* form = new QFormLayout;
    form->addRow(groupText(kName), name_);
    form->addRow(groupText(kUrl), url_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Kept so that edited() can enable and disable OK.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Insert passes an empty member, so OK starts disabled there until something is typed.
    ok_->setEnabled(!member.url.isEmpty());
    // textEdited comes only from user typing, so the fields set in the constructor do not trigger
    // it. Example: a name cleared to empty disables OK even when the address is filled.
    connect(name_, &QLineEdit::textEdited, this, &MemberDialog::edited);
    connect(url_, &QLineEdit::textEdited, this, &MemberDialog::edited);
}

void MemberDialog::edited(const QString& text)
{
    ok_->setEnabled(!text.trimmed().isEmpty());
}

GroupMember MemberDialog::member() const
{
    // The same cleaning as GroupOrganizer::cleaned, minus the replacement of an empty name.
    return {memberNameFromInput(name_->text()), addressFromInput(url_->text())};
}

}  // namespace groups
