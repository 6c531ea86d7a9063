/*
 * A dialog for the popup and content filters: two tabs, each with its checkboxes above a note and
 * an editable list of patterns built by listPage. The constructor copies a Values into the
 * widgets; values() builds a new Values from the checkboxes and the rows, in list order. The
 * dialog itself stores nothing: the edits exist only in the widgets until values() is read.
 */
#include "page/FilterSheet.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace page {

namespace {

// Shown under the description of both tabs.
const QString kRequestedFormNote =
    QStringLiteral("Write addresses as the browser requests them, with %-escapes: a space is %20, \u00e9 is %C3%A9.");

// A list of patterns with Insert, Edit and Delete; labels edited in place.
QWidget* listPage(QListWidget* list, const QStringList& items, const QString& note, const QList<QCheckBox*>& boxes)
{
    // The boxes go first, then the note, the list and the button row; adding them to the layout
    // gives them this page as parent.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QCheckBox* b : boxes)
        layout->addWidget(b);
    layout->addWidget(new QLabel(note));
    // Each starting pattern becomes an editable row as given, duplicates and empty strings
    // included.
    for (const QString& item : items) {
        auto* row = new QListWidgetItem(item, list);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    auto* insert = new QPushButton(QStringLiteral("Insert"));
    auto* edit = new QPushButton(QStringLiteral("Edit"));
    auto* remove = new QPushButton(QStringLiteral("Delete"));
    buttons->addWidget(insert);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    // A new row starts as "New Item" and opens for editing at once; left unchanged, that text is
    // read back as a pattern.
    QObject::connect(insert, &QPushButton::clicked, list, [list] {
        auto* row = new QListWidgetItem(QStringLiteral("New Item"), list);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        list->setCurrentItem(row);
        list->editItem(row);
    });
    // With no current row, Edit does nothing.
    QObject::connect(edit, &QPushButton::clicked, list, [list] {
        if (QListWidgetItem* item = list->currentItem())
            list->editItem(item);
    });
    // Deleting a null current item does nothing, so Delete with no row selected is harmless.
    QObject::connect(remove, &QPushButton::clicked, list, [list] { delete list->currentItem(); });
    return page;
}

// Reads the rows top to bottom, text unchanged.
QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

}  // namespace

// The checkboxes and lists are made without a parent here and get one when listPage lays them out.
FilterSheet::FilterSheet(const Values& v, QWidget* parent)
    : QDialog(parent),
      enablePop_(new QCheckBox(QStringLiteral("Filter Popup Windows in Following List(All Windows)"))),
      dupFilter_(new QCheckBox(QStringLiteral("Filter Duplicated URL"))),
      autoFilter_(new QCheckBox(QStringLiteral("Auto Filter Popup Windows(All Windows)"))),
      urlFilter_(new QCheckBox(QStringLiteral("Enable Content Filter(All Windows)"))),
      popups_(new QListWidget),
      filter_(new QListWidget)
{
    setWindowTitle(QStringLiteral("Edit Filters(All Windows)"));
    enablePop_->setChecked(v.enablePop);
    dupFilter_->setChecked(v.enableDupFilter);
    autoFilter_->setChecked(v.enableAutoFilter);
    urlFilter_->setChecked(v.useUrlFilter);
    auto* tabs = new QTabWidget;
    // The popup tab takes three checkboxes and the content tab takes one.
    tabs->addTab(listPage(popups_, v.popups, QStringLiteral("The URLs of popup windows to automatically close. (Can use *)\n") + kRequestedFormNote,
                          {enablePop_, dupFilter_, autoFilter_}),
                 QStringLiteral("Popup List"));
    tabs->addTab(listPage(filter_, v.urlFilter,
                          QStringLiteral("The URLs of the advertisement, images to filter. (Can use *)\n") + kRequestedFormNote, {urlFilter_}),
                 QStringLiteral("Content Filter"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 460);
}

// Reads the widgets as they stand, whether the dialog was accepted or cancelled.
FilterSheet::Values FilterSheet::values() const
{
    Values v;
    v.enablePop = enablePop_->isChecked();
    v.enableDupFilter = dupFilter_->isChecked();
    v.enableAutoFilter = autoFilter_->isChecked();
    v.useUrlFilter = urlFilter_->isChecked();
    v.popups = itemsOf(popups_);
    v.urlFilter = itemsOf(filter_);
    return v;
}

}  // namespace page
