/*
 * Edits a list of external utilities on a private UtilityList copy, which list() hands back once
 * the dialog ends. The table is only a view: each edit goes to list_ first, then showList rebuilds
 * every row from it and reselects one. filling_ is set during each rebuild so the signals the
 * rebuild fires neither write back into list_ nor overwrite the fields. Picking a row copies its
 * values into the Name and Command fields and the two boxes, and Add and Modify read them back
 * through fields().
 */
#include "desktop/UtilityManagerDlg.h"

#include "desktop/DesktopTexts.h"
#include "ui/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace desktop {

namespace {
// Width in pixels of the Name column; the Command column takes the rest, since the last section
// stretches.
constexpr int kNameColumnWidth = 70;
}

UtilityManagerDlg::UtilityManagerDlg(std::vector<settings::ExternalUtility> items, ui::Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent), list_(std::move(items)), prompter_(prompter)
{
    setWindowTitle(desktopText(kManagerTitle));
    table_ = new QTreeWidget(this);
    table_->setRootIsDecorated(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setColumnCount(2);
    table_->setHeaderLabels({desktopText(kName), desktopText(kCommand)});
    table_->header()->resizeSection(0, kNameColumnWidth);
    table_->header()->setStretchLastSection(true);

    name_ = new QLineEdit(this);
    command_ = new QLineEdit(this);
    start_ = new QCheckBox(desktopText(kStartWith), this);
    close_ = new QCheckBox(desktopText(kCloseWith), this);
    auto* browseButton = new QToolButton(this);
    browseButton->setText(desktopText(kBrowse));
    auto* addButton = new QPushButton(desktopText(kAdd), this);
    auto* modifyButton = new QPushButton(desktopText(kModify), this);
    auto* deleteButton = new QPushButton(desktopText(kDelete), this);
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setToolTip(desktopText(kUp));
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setToolTip(desktopText(kDown));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* fieldsGrid = new QGridLayout;
    fieldsGrid->addWidget(new QLabel(desktopText(kName), this), 0, 0);
    fieldsGrid->addWidget(name_, 0, 1, 1, 2);
    fieldsGrid->addWidget(new QLabel(desktopText(kCommand), this), 1, 0);
    fieldsGrid->addWidget(command_, 1, 1);
    fieldsGrid->addWidget(browseButton, 1, 2);
    fieldsGrid->addWidget(start_, 2, 1);
    fieldsGrid->addWidget(close_, 3, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(table_);
    listRow->addLayout(side);
    auto* actions = new QHBoxLayout;
    actions->addWidget(addButton);
    actions->addWidget(modifyButton);
    actions->addWidget(deleteButton);
    actions->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listRow);
    layout->addLayout(fieldsGrid);
    layout->addLayout(actions);
    layout->addWidget(buttons);

    connect(addButton, &QPushButton::clicked, this, &UtilityManagerDlg::add);
    connect(modifyButton, &QPushButton::clicked, this, &UtilityManagerDlg::modify);
    connect(deleteButton, &QPushButton::clicked, this, &UtilityManagerDlg::remove);
    // Both arrows share move() with a step of -1 or +1, and the row UtilityList returns for it is
    // the one selected afterwards.
    connect(up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(down, &QToolButton::clicked, this, [this] { move(1); });
    connect(browseButton, &QToolButton::clicked, this, &UtilityManagerDlg::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A user click on a row's check box changes column 0 and is written to that row's start flag
    // in list_; the check states set by showList are skipped through filling_.
    connect(table_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!filling_ && column == 0)
            list_.setStartWithProgram(table_->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
    // The fields are filled from list_, not from the table's texts, and are left as they are while
    // rebuilding or when no row is current (row() is -1).
    connect(table_, &QTreeWidget::currentItemChanged, this, [this] {
        if (filling_ || row() < 0)
            return;
        const UtilityList::Fields f = list_.fieldsOf(row());
        name_->setText(f.name);
        command_->setText(f.command);
        start_->setChecked(f.startWithProgram);
        close_->setChecked(f.closeWithProgram);
    });
    showList(-1);
    resize(460, 360);
}

int UtilityManagerDlg::row() const
{
    return table_->currentItem() ? table_->indexOfTopLevelItem(table_->currentItem()) : -1;
}

UtilityList::Fields UtilityManagerDlg::fields() const
{
    return {name_->text(), command_->text(), start_->isChecked(), close_->isChecked()};
}

void UtilityManagerDlg::clearFields()
{
    name_->clear();
    command_->clear();
    start_->setChecked(false);
    close_->setChecked(false);
}

// A `select` of -1, or one past the end, leaves no row selected. clear(), setCheckState and
// setCurrentItem fire itemChanged and currentItemChanged, which filling_ keeps from acting.
void UtilityManagerDlg::showList(int select)
{
    filling_ = true;
    table_->clear();
    for (const settings::ExternalUtility& u : list_.items()) {
        auto* item = new QTreeWidgetItem(table_, {u.name, u.command});  // plain text, as stored
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, u.startWithProgram ? Qt::Checked : Qt::Unchecked);
    }
    if (select >= 0 && select < table_->topLevelItemCount())
        table_->setCurrentItem(table_->topLevelItem(select));
    filling_ = false;
}

void UtilityManagerDlg::add()
{
    if (!list_.add(fields()))
        return;
    // The last row is selected after a successful add, then the fields are emptied for another
    // entry.
    showList(static_cast<int>(list_.items().size()) - 1);
    clearFields();
}

void UtilityManagerDlg::modify()
{
    const int r = row();
    // With no row selected r is -1 and list_ decides; the table is redrawn only when it reports a
    // change, keeping the same row selected.
    if (list_.modify(r, fields()))
        showList(r);
}

void UtilityManagerDlg::remove()
{
    const int r = row();
    if (list_.remove(r))
        showList(std::min(r, static_cast<int>(list_.items().size()) - 1));
}

void UtilityManagerDlg::move(int step)
{
    const int r = row();
    // When the returned row equals r nothing moved, and the table is left alone.
    const int to = list_.move(r, step);
    if (to != r)
        showList(to);
}

void UtilityManagerDlg::browse()
{
    // A chosen /opt/my tool/run becomes "/opt/my tool/run" with double quotes, a path without
    // blanks is used as it is, and the field is kept when nothing is chosen.
    if (const auto file = prompter_.askOpenFile(desktopText(kChooseProgram), QString(), desktopText(kProgramFilter))) {
        // A path with blanks is quoted, so that the command line names it whole.
        command_->setText(file->contains(QLatin1Char(' ')) ? QLatin1Char('"') + *file + QLatin1Char('"') : *file);
    }
}

}  // namespace desktop
