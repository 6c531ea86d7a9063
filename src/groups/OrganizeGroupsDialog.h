#pragma once

#include "groups/GroupOrganizer.h"

#include <QDialog>

#include <functional>

class QAbstractItemModel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Prompter;
}

namespace groups {

// "Organize Groups": the groups of the folder on the left (a check box marks the start
// group, a name is renamed in place), the members of the selected group on the right. The
// rules are GroupOrganizer's; this shows them and passes the user's actions on.
class OrganizeGroupsDialog : public QDialog {
    Q_OBJECT
public:
    using OpenPage = std::function<void(const QString& url)>;
    OrganizeGroupsDialog(GroupFolder folder, const QString& startGroup, ui::Prompter& prompter,
                         QAbstractItemModel* addresses, OpenPage open, QWidget* parent = nullptr);

    // After Close: the shown group is written; the start group to store.
    void finish() { organizer_.finish(); }
    QString startGroup() const { return organizer_.startGroup(); }

    QTreeWidget* groupList() const { return groups_; }
    QTreeWidget* memberList() const { return members_; }
    QPushButton* button(const char* name) const;
    const GroupOrganizer& organizer() const { return organizer_; }

    // A member dragged to `at` on the groups list: the row it would go to, -1 when none (the
    // group shown, no row, no member selected). The drop adds it there, and takes it out of
    // the group shown unless `keep` (Ctrl held).
    int dropRowAt(QPoint at) const;
    bool dropMemberAt(QPoint at, bool keep);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGroups();
    void fillMembers(int select);
    int currentGroup() const;
    int currentMember() const;
    void groupSelected();
    void groupEdited(QTreeWidgetItem* item);
    void newGroup();
    void deleteGroup();
    void insertMember();
    void updateMember();
    void deleteMember();
    void moveMember(int step);
    void setHighlight(QTreeWidgetItem* item);

    GroupOrganizer organizer_;
    ui::Prompter& prompter_;
    QAbstractItemModel* addresses_;
    OpenPage open_;
    QTreeWidget* groups_;
    QTreeWidget* members_;
    QPushButton* insert_;
    QTreeWidgetItem* highlighted_ = nullptr;
    bool filling_ = false;
};

}  // namespace groups
