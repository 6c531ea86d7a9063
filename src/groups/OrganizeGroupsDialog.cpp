/*
 * Shows a GroupOrganizer as two tree widgets: the groups on the left, editable in place and
 * checkable for the start group, and the members of the selected group on the right. Buttons,
 * arrow buttons, double-click and dragging a member onto a group row all drive the organiser. Each
 * handler calls the organiser and then refills the affected list from its state, so the widgets
 * keep nothing but selection and highlight. filling_ mutes the selection and item-change handlers
 * while a list is rebuilt. The dialog does not write the last shown group itself; the caller calls
 * finish() after an accepted run.
 */
#include "groups/OrganizeGroupsDialog.h"

#include "groups/GroupTexts.h"
#include "groups/MemberDialog.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace groups {

namespace {

QPushButton* makeButton(const char* text, const char* name)
{
    auto* b = new QPushButton(groupText(text));
    b->setObjectName(QLatin1String(name));
    // With no auto-default, Enter does not press the last focused button; Close is the default
    // instead.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

OrganizeGroupsDialog::OrganizeGroupsDialog(GroupFolder folder, const QString& startGroup, ui::Prompter& prompter,
                                           QAbstractItemModel* addresses, OpenPage open, QWidget* parent)
    : QDialog(parent),
      organizer_(std::move(folder), startGroup),
      prompter_(prompter),
      addresses_(addresses),
      open_(std::move(open)),
      groups_(new QTreeWidget),
      members_(new QTreeWidget)
{
    setWindowTitle(groupText(kOrganizeGroups));

    groups_->setObjectName(QStringLiteral("groups"));
    groups_->setHeaderHidden(true);
    groups_->setRootIsDecorated(false);
    groups_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Renaming starts with the edit key or a click on an already selected row, so a click that
    // only selects does not start editing.
    groups_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    groups_->setAcceptDrops(true);
    groups_->viewport()->setAcceptDrops(true);
    // Drag events arrive at the viewport, so the filter there handles drops rather than the tree's
    // own logic.
    groups_->viewport()->installEventFilter(this);

    members_->setObjectName(QStringLiteral("members"));
    members_->setHeaderLabels({groupText(kNameColumn), groupText(kUrlColumn)});
    members_->setRootIsDecorated(false);
    members_->setColumnWidth(0, 100);
    members_->header()->setStretchLastSection(true);
    members_->setSelectionMode(QAbstractItemView::SingleSelection);
    members_->setDragEnabled(true);
    // Members can be dragged out, but nothing can be dropped back into their list.
    members_->setDragDropMode(QAbstractItemView::DragOnly);

    auto* newGroupButton = makeButton(kNewGroupButton, "newGroup");
    auto* delGroupButton = makeButton(kDelGroupButton, "delGroup");
    insert_ = makeButton(kInsertButton, "insert");
    auto* updateButton = makeButton(kUpdateButton, "update");
    auto* deleteButton = makeButton(kDeleteButton, "delete");
    auto* closeButton = makeButton(kCloseButton, "close");
    closeButton->setDefault(true);
    auto* up = new QToolButton;
    up->setObjectName(QStringLiteral("up"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setObjectName(QStringLiteral("down"));
    down->setArrowType(Qt::DownArrow);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(groupText(kExistingGroups)));
    left->addWidget(groups_);
    auto* leftButtons = new QHBoxLayout;
    leftButtons->addWidget(newGroupButton);
    leftButtons->addWidget(delGroupButton);
    left->addLayout(leftButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(groupText(kGroupMembers)));
    auto* listAndSpin = new QHBoxLayout;
    listAndSpin->addWidget(members_);
    auto* spin = new QVBoxLayout;
    spin->addStretch();
    spin->addWidget(up);
    spin->addWidget(down);
    spin->addStretch();
    listAndSpin->addLayout(spin);
    right->addLayout(listAndSpin);
    auto* rightButtons = new QHBoxLayout;
    for (QPushButton* b : {insert_, updateButton, deleteButton})
        rightButtons->addWidget(b);
    rightButtons->addStretch();
    rightButtons->addWidget(closeButton);
    right->addLayout(rightButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 2);

    connect(newGroupButton, &QPushButton::clicked, this, &OrganizeGroupsDialog::newGroup);
    connect(delGroupButton, &QPushButton::clicked, this, &OrganizeGroupsDialog::deleteGroup);
    connect(insert_, &QPushButton::clicked, this, &OrganizeGroupsDialog::insertMember);
    connect(updateButton, &QPushButton::clicked, this, &OrganizeGroupsDialog::updateMember);
    connect(deleteButton, &QPushButton::clicked, this, &OrganizeGroupsDialog::deleteMember);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(up, &QToolButton::clicked, this, [this] { moveMember(-1); });
    connect(down, &QToolButton::clicked, this, [this] { moveMember(1); });
    connect(groups_, &QTreeWidget::itemSelectionChanged, this, &OrganizeGroupsDialog::groupSelected);
    connect(groups_, &QTreeWidget::itemChanged, this, &OrganizeGroupsDialog::groupEdited);
    // fillMembers adds the items in member order, so the item's index is the member's index.
    connect(members_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int i = members_->indexOfTopLevelItem(item);
        if (i >= 0 && open_)
            open_(organizer_.members().at(i).url);
    });

    fillGroups();
    if (groups_->topLevelItemCount() > 0)
        groups_->setCurrentItem(groups_->topLevelItem(0));
    // Called directly so the member list and the Insert button are set even when there is no group
    // to select; when there is a group, the repeated show writes back the members it has just
    // read.
    groupSelected();
}

QPushButton* OrganizeGroupsDialog::button(const char* name) const
{
    // Finds the button by the object name makeButton gave it.
    return findChild<QPushButton*>(QLatin1String(name));
}

void OrganizeGroupsDialog::fillGroups()
{
    // clear() and the check states set below emit the selection and item-change signals; filling_
    // makes their handlers return at once.
    filling_ = true;
    groups_->clear();
    for (const QString& name : organizer_.groups()) {
        auto* item = new QTreeWidgetItem({name});
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, name == organizer_.startGroup() ? Qt::Checked : Qt::Unchecked);
        groups_->addTopLevelItem(item);
    }
    filling_ = false;
}

void OrganizeGroupsDialog::fillMembers(int select)
{
    members_->clear();
    for (const GroupMember& m : organizer_.members())
        members_->addTopLevelItem(new QTreeWidgetItem({m.name, m.url}));
    // topLevelItem(-1) returns null, so -1 selects nothing.
    if (QTreeWidgetItem* item = members_->topLevelItem(select)) {
        members_->setCurrentItem(item);
        members_->scrollToItem(item);
    }
    // Insert is only possible while a group is shown.
    insert_->setEnabled(organizer_.shown() >= 0);
}

int OrganizeGroupsDialog::currentGroup() const
{
    const QList<QTreeWidgetItem*> selected = groups_->selectedItems();
    return selected.isEmpty() ? -1 : groups_->indexOfTopLevelItem(selected.first());
}

int OrganizeGroupsDialog::currentMember() const
{
    const QList<QTreeWidgetItem*> selected = members_->selectedItems();
    return selected.isEmpty() ? -1 : members_->indexOfTopLevelItem(selected.first());
}

void OrganizeGroupsDialog::groupSelected()
{
    if (filling_)
        return;
    // show() writes the group shown so far before it loads the new one.
    organizer_.show(currentGroup());
    fillMembers(-1);
}

void OrganizeGroupsDialog::groupEdited(QTreeWidgetItem* item)
{
    if (filling_)
        return;
    const int row = groups_->indexOfTopLevelItem(item);
    if (row < 0 || row >= organizer_.groups().size())
        return;
    // itemChanged fires for text and check edits alike; an unchanged text means the check box
    // changed. Example: checking row 2 leads to setChecked(2, true).
    if (item->text(0) != organizer_.groups().at(row))
        organizer_.rename(row, item->text(0));
    else
        organizer_.setChecked(row, item->checkState(0) == Qt::Checked);
    // The rows show what the organiser holds: a refused name goes back, one check at most.
    filling_ = true;
    // Every row is rewritten, so a refused name goes back to the old one and checking "B" unchecks
    // "A".
    for (int i = 0; i < groups_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = groups_->topLevelItem(i);
        const QString& name = organizer_.groups().at(i);
        row->setText(0, name);
        row->setCheckState(0, name == organizer_.startGroup() ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

void OrganizeGroupsDialog::newGroup()
{
    const int row = organizer_.newGroup();
    fillGroups();
    QTreeWidgetItem* item = groups_->topLevelItem(row);
    // Selecting the new row runs groupSelected, which writes the group shown before; editItem then
    // starts the in-place rename.
    groups_->setCurrentItem(item);
    groups_->scrollToItem(item);
    groups_->editItem(item, 0);
}

void OrganizeGroupsDialog::deleteGroup()
{
    const int row = currentGroup();
    if (row < 0 || !prompter_.askYesNo(groupText(kDeleteGroupQuestion)))
        return;
    if (!organizer_.remove(row))
        return;
    fillGroups();  // leaves nothing selected
    // The organiser has no shown group left, so the member list empties and Insert is disabled.
    fillMembers(-1);
}

void OrganizeGroupsDialog::insertMember()
{
    if (organizer_.shown() < 0)
        return;
    MemberDialog dialog({}, addresses_, this);
    if (!prompter_.runDialog(dialog))
        return;
    // The new member goes before the selected one, or at the end with no selection, and is then
    // selected.
    fillMembers(organizer_.insert(dialog.member(), currentMember()));
}

void OrganizeGroupsDialog::updateMember()
{
    const int i = currentMember();
    if (i < 0)
        return;
    MemberDialog dialog(organizer_.members().at(i), addresses_, this);
    if (!prompter_.runDialog(dialog))
        return;
    organizer_.update(i, dialog.member());
    // The selection stays on the updated row.
    fillMembers(i);
}

void OrganizeGroupsDialog::deleteMember()
{
    const int i = currentMember();
    if (i < 0)
        return;
    organizer_.removeMember(i);
    fillMembers(-1);
}

void OrganizeGroupsDialog::moveMember(int step)
{
    const int i = currentMember();
    if (i >= 0)
        fillMembers(organizer_.move(i, step));
}

void OrganizeGroupsDialog::setHighlight(QTreeWidgetItem* item)
{
    if (highlighted_ == item)
        return;
    // Only one row carries the drop highlight; the previous row's background is reset first.
    if (highlighted_)
        highlighted_->setBackground(0, {});
    highlighted_ = item;
    if (highlighted_)
        highlighted_->setBackground(0, palette().highlight());
}

int OrganizeGroupsDialog::dropRowAt(QPoint at) const
{
    QTreeWidgetItem* target = groups_->itemAt(at);
    const int row = target ? groups_->indexOfTopLevelItem(target) : -1;
    // Example: with group 0 shown, dragging over row 0 gives -1. A selected member is required
    // because the dragged member is the selected one.
    return row >= 0 && row != organizer_.shown() && currentMember() >= 0 ? row : -1;
}

bool OrganizeGroupsDialog::dropMemberAt(QPoint at, bool keep)
{
    setHighlight(nullptr);
    // A row of -1 makes drop() refuse, so nothing changes.
    if (!organizer_.drop(currentMember(), dropRowAt(at), keep))
        return false;
    fillMembers(-1);
    return true;
}

// Members dragged from the right list onto a group row on the left.
bool OrganizeGroupsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != groups_->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        const bool fromMembers = e->source() == members_;
        // The event is in viewport coordinates, which itemAt expects.
        const int row = fromMembers ? dropRowAt(e->position().toPoint()) : -1;
        // topLevelItem(-1) is null, which clears the highlight.
        setHighlight(groups_->topLevelItem(row));
        // DragEnter from the member list is accepted even over no valid row; an ignored enter
        // would end the drag's move events over this list.
        if (row >= 0 || (fromMembers && event->type() == QEvent::DragEnter))
            e->acceptProposedAction();
        else
            e->ignore();
        // Returning true keeps the tree's own drag handling out of these events.
        return true;
    }
    case QEvent::DragLeave:
        setHighlight(nullptr);
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        // Ctrl keeps the member in the shown group as well.
        if (e->source() == members_ && dropMemberAt(e->position().toPoint(), e->modifiers().testFlag(Qt::ControlModifier))) {
            // The members list is refilled already; a move action would make the list view
            // take a row away a second time.
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

}  // namespace groups
