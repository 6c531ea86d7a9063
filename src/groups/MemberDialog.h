#pragma once

#include "groups/GroupFile.h"

#include <QDialog>

class QAbstractItemModel;
class QLineEdit;
class QPushButton;

namespace groups {

// "URL in Group": a member's name and address. OK is enabled only while the field edited
// last holds more than white space; it starts disabled when the address is empty.
class MemberDialog : public QDialog {
    Q_OBJECT
public:
    // `addresses` (may be null): the typed addresses the URL field completes from.
    explicit MemberDialog(const GroupMember& member, QAbstractItemModel* addresses = nullptr, QWidget* parent = nullptr);

    // What was typed: the name with '=' made '_' and trimmed, the address without leading
    // white space.
    GroupMember member() const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* urlEdit() const { return url_; }
    QPushButton* okButton() const { return ok_; }

private:
    void edited(const QString& text);

    QLineEdit* name_;
    QLineEdit* url_;
    QPushButton* ok_;
};

}  // namespace groups
