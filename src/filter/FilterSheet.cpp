/*
 * Builds the filter dialog: two tabs, each a group of check boxes over an editable list, with OK
 * and Cancel below. The constructor fills the widgets from a Values copy, and values() reads back
 * the current state of every box and row, which the caller uses only after OK. Widgets are made
 * without a parent and become the dialog's children as the layouts place them.
 */
#include "filter/FilterSheet.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace filter {

namespace {

const QString kRequestedFormNote =
    QCoreApplication::translate("page", "Write addresses as the browser requests them, with %-escapes: a space is %20, \u00e9 is %C3%A9.");

// A list of patterns with Insert, Edit and Delete; labels edited in place.
QWidget* listPage(QListWidget* list, const QStringList& items, const QString& note, const QList<QCheckBox*>& boxes)
{
    // The check boxes come first, then the note, the list and the row of buttons; adding them to
    // this layout makes page their parent.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QCheckBox* b : boxes)
        layout->addWidget(b);
    layout->addWidget(new QLabel(note));
    for (const QString& item : items) {
        auto* row = new QListWidgetItem(item, list);
        // Every row, given or inserted, gets the editable flag; without it editItem would open no
        // editor.
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    auto* insert = new QPushButton(QCoreApplication::translate("page", "Insert"));
    auto* edit = new QPushButton(QCoreApplication::translate("page", "Edit"));
    auto* remove = new QPushButton(QCoreApplication::translate("page", "Delete"));
    buttons->addWidget(insert);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    // The list is the context of each connection, so the handlers go away with it.
    QObject::connect(insert, &QPushButton::clicked, list, [list] {
        // Insert adds a placeholder row at the end and opens its editor at once; if it is left
        // unedited, "New Item" becomes an entry.
        auto* row = new QListWidgetItem(QCoreApplication::translate("page", "New Item"), list);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        list->setCurrentItem(row);
        list->editItem(row);
    });
    QObject::connect(edit, &QPushButton::clicked, list, [list] {
        if (QListWidgetItem* item = list->currentItem())
            list->editItem(item);
    });
    // With no current row this deletes a null pointer, which does nothing; deleting an item also
    // takes it out of the list.
    QObject::connect(remove, &QPushButton::clicked, list, [list] { delete list->currentItem(); });
    return page;
}

QStringList itemsOf(const QListWidget* list)
{
    // Rows come in display order, exactly as typed: nothing is trimmed or brought to the requested
    // form here.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

}  // namespace

FilterSheet::FilterSheet(const Values& v, QWidget* parent)
    : QDialog(parent),
      enablePop_(new QCheckBox(QCoreApplication::translate("page", "Filter Popup Windows in Following List(All Windows)"))),
      dupFilter_(new QCheckBox(QCoreApplication::translate("page", "Filter Duplicated URL"))),
      autoFilter_(new QCheckBox(QCoreApplication::translate("page", "Auto Filter Popup Windows(All Windows)"))),
      urlFilter_(new QCheckBox(QCoreApplication::translate("page", "Enable Content Filter(All Windows)"))),
      popups_(new QListWidget),
      filter_(new QListWidget)
{
    setWindowTitle(QCoreApplication::translate("page", "Edit Filters(All Windows)"));
    enablePop_->setChecked(v.enablePop);
    dupFilter_->setChecked(v.enableDupFilter);
    autoFilter_->setChecked(v.enableAutoFilter);
    urlFilter_->setChecked(v.useUrlFilter);
    auto* tabs = new QTabWidget;
    // The pop-up page carries the three pop-up switches, the content page only the content filter
    // switch.
    tabs->addTab(listPage(popups_, v.popups, QCoreApplication::translate("page", "The URLs of popup windows to automatically close. (Can use *)\n") + kRequestedFormNote,
                          {enablePop_, dupFilter_, autoFilter_}),
                 QCoreApplication::translate("page", "Popup List"));
    tabs->addTab(listPage(filter_, v.urlFilter,
                          QCoreApplication::translate("page", "The URLs of the advertisement, images to filter. (Can use *)\n") + kRequestedFormNote, {urlFilter_}),
                 QCoreApplication::translate("page", "Content Filter"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK and Cancel only end the dialog; the caller takes the values after an accepted run.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 460);
}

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

}  // namespace filter
