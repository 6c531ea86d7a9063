/*
 * Builds the dialogs that edit aliases, function-key shortcuts and quick searches, and the one
 * that opens an address. Each list dialog keeps its table in an editor member and uses widgets
 * only to show it and collect edits. A button handler reads the edits, calls the editor and
 * refills the list from the editor's rows, so the list always matches the editor. Nested prompts
 * and messages go through the Prompter. Callers read the results through accessors after the
 * dialog is accepted; nothing here writes to the settings.
 */
#include "address/EditorDialogs.h"

#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace address {

namespace {

// The list has no branch decorations since its rows are all top level. The first column gets the
// given width and the last stretches over the rest.
QTreeWidget* makeList(const QStringList& headers, int firstWidth)
{
    auto* list = new QTreeWidget;
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, firstWidth);
    list->header()->setStretchLastSection(true);
    return list;
}

// OK accepts and Cancel rejects the given dialog; the caller still has to place the returned box
// in a layout.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A row of push buttons under a list, in the order given.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

// Gives the index of the current top-level row, or -1 when nothing is current.
int selectedRow(QTreeWidget* list)
{
    QTreeWidgetItem* item = list->currentItem();
    return item ? list->indexOfTopLevelItem(item) : -1;
}

// The list is rebuilt from scratch, so a list row index equals the index into rows; selectedRow
// relies on this to address the editor.
void fill(QTreeWidget* list, const std::vector<TableRow>& rows)
{
    list->clear();
    for (const TableRow& r : rows)
        list->addTopLevelItem(new QTreeWidgetItem({r.name, r.url}));
}

}  // namespace

// Both edits start filled, so the same dialog serves a new alias (empty strings) and changes to an
// existing one.
InputAliasDialog::InputAliasDialog(const QString& name, const QString& url, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name)), url_(new QLineEdit(url))
{
    setWindowTitle(QCoreApplication::translate("address", "Input Alias"));
    auto* form = new QFormLayout(this);
    form->addRow(QCoreApplication::translate("address", "Alias:"), name_);
    form->addRow(QCoreApplication::translate("address", "URL:"), url_);
    form->addRow(okCancel(this));
}

QString InputAliasDialog::name() const
{
    return name_->text();
}

QString InputAliasDialog::url() const
{
    return url_->text();
}

AliasDialog::AliasDialog(const StringTable& table, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), editor_(table), prompter_(prompter), list_(makeList({QCoreApplication::translate("address", "Alias"), QCoreApplication::translate("address", "URL")}, 60))
{
    setWindowTitle(QCoreApplication::translate("address", "Set URL Alias"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* add = new QPushButton(QCoreApplication::translate("address", "New"));
    auto* modify = new QPushButton(QCoreApplication::translate("address", "Modify"));
    auto* remove = new QPushButton(QCoreApplication::translate("address", "Delete"));
    layout->addLayout(buttonRow({add, modify, remove}));
    layout->addWidget(okCancel(this));
    // New asks for a name and URL in a nested Input Alias dialog. The list is refilled only when
    // that dialog is accepted and the editor takes the row.
    connect(add, &QPushButton::clicked, this, [this] {
        InputAliasDialog input(QString(), QString(), this);
        if (prompter_.runDialog(input) && editor_.add(input.name(), input.url()))
            refill();
    });
    connect(modify, &QPushButton::clicked, this, [this] {
        // The current row's index both fills the nested dialog from the editor's rows and tells
        // the editor which row to change. With no current row nothing happens.
        const int r = selectedRow(list_);
        if (r < 0)
            return;
        InputAliasDialog input(editor_.rows()[static_cast<size_t>(r)].name, editor_.rows()[static_cast<size_t>(r)].url, this);
        if (prompter_.runDialog(input) && editor_.modify(r, input.name(), input.url()))
            refill();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // The list is refilled after every Delete, whatever the editor did with the index.
        editor_.remove(selectedRow(list_));
        refill();
    });
    refill();
    resize(480, 360);
}

void AliasDialog::refill()
{
    fill(list_, editor_.rows());
}

// urls holds one URL per key, F2 to F12 in order. The edit starts with the URL the caller gives.
ShortcutsDialog::ShortcutsDialog(const std::array<QString, 11>& urls, const QString& edit, QWidget* parent)
    : QDialog(parent),
      editor_(urls, edit),
      list_(makeList({QCoreApplication::translate("address", "Key"), QCoreApplication::translate("address", "URL")}, 40)),
      keys_(new QComboBox),
      edit_(new QLineEdit(edit))
{
    setWindowTitle(QCoreApplication::translate("address", "Set Shortcuts"));
    // Combo index k stands for key F(k+2), the same order as urls, so index 0 is F2 and index 10
    // is F12.
    for (int k = 2; k <= 12; ++k)
        keys_->addItem(QStringLiteral("F%1").arg(k));
    // No key is chosen at first. Since the signal is connected only afterwards, this reaches no
    // editor call, and the edit keeps the caller's URL.
    keys_->setCurrentIndex(-1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("address", "Keys:"), keys_);
    form->addRow(QCoreApplication::translate("address", "URL:"), edit_);
    layout->addLayout(form);
    auto* update = new QPushButton(QCoreApplication::translate("address", "Update"));
    layout->addWidget(update);
    layout->addWidget(okCancel(this));
    // The editor first gets the edit's current text and then the new key. The edit then shows
    // whatever text the editor holds.
    connect(keys_, &QComboBox::currentIndexChanged, this, [this](int index) {
        editor_.setEdit(edit_->text());
        editor_.chooseKey(index);
        edit_->setText(editor_.edit());
    });
    // Update hands the edit text to the editor, then redraws both the edit and the list from the
    // editor's state.
    connect(update, &QPushButton::clicked, this, [this] {
        editor_.setEdit(edit_->text());
        editor_.update();
        edit_->setText(editor_.edit());
        refill();
    });
    refill();
    resize(480, 380);
}

void ShortcutsDialog::refill()
{
    list_->clear();
    // One row per key, F2 first, taken from the editor's urls.
    for (int k = 0; k < 11; ++k)
        list_->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("F%1").arg(k + 2), editor_.urls()[static_cast<size_t>(k)]}));
}

QuickSearchDialog::QuickSearchDialog(const StringTable& table, const QString& searchUrl, ui::Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent),
      editor_(table),
      prompter_(prompter),
      list_(makeList({QCoreApplication::translate("address", "Name"), QCoreApplication::translate("address", "Search Engine")}, 60)),
      name_(new QLineEdit),
      url_(new QLineEdit),
      searchUrl_(new QLineEdit(searchUrl)),
      oldSearchUrl_(searchUrl)
{
    setWindowTitle(QCoreApplication::translate("address", "Quick Search List"));
    // Whole rows are selected so that a click anywhere on a row makes it current.
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* layout = new QVBoxLayout(this);
    auto* keyword = new QFormLayout;
    searchUrl_->setObjectName(QStringLiteral("searchUrl"));
    keyword->addRow(QCoreApplication::translate("address", "Search words with:"), searchUrl_);
    layout->addLayout(keyword);
    layout->addWidget(list_);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("address", "Short Name:"), name_);
    form->addRow(QCoreApplication::translate("address", "Search Engine:"), url_);
    layout->addLayout(form);
    auto* add = new QPushButton(QCoreApplication::translate("address", "Add"));
    auto* modify = new QPushButton(QCoreApplication::translate("address", "Modify"));
    auto* remove = new QPushButton(QCoreApplication::translate("address", "Delete"));
    layout->addLayout(buttonRow({add, modify, remove}));
    layout->addWidget(okCancel(this));
    // A newly current row copies its name and URL into the edits, and no current row empties them,
    // so Modify starts from the row's values.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        name_->setText(item ? item->text(0) : QString());
        url_->setText(item ? item->text(1) : QString());
    });
    // Add and Modify share this. A message from the editor is shown and nothing is refilled; no
    // message means the change was taken, and the list is refilled, with the edits cleared only
    // for Add.
    auto apply = [this](std::optional<QString> message, bool clearEdits) {
        if (message) {
            prompter_.inform(*message);
            return;
        }
        if (clearEdits) {
            name_->clear();
            url_->clear();
        }
        refill();
    };
    connect(add, &QPushButton::clicked, this, [this, apply] { apply(editor_.add(name_->text(), url_->text()), true); });
    connect(modify, &QPushButton::clicked, this,
            [this, apply] { apply(editor_.modify(selectedRow(list_), name_->text(), url_->text()), false); });
    connect(remove, &QPushButton::clicked, this, [this] {
        editor_.remove(selectedRow(list_));
        refill();
    });
    refill();
    resize(520, 400);
}

QString QuickSearchDialog::searchUrl() const
{
    // A blank edit, or one of only spaces, keeps the search URL the dialog opened with.
    const QString edited = searchUrl_->text().trimmed();
    return edited.isEmpty() ? oldSearchUrl_ : edited;
}

void QuickSearchDialog::refill()
{
    fill(list_, editor_.rows());
}

std::vector<std::pair<QString, QString>> QuickSearchDialog::rows() const
{
    // Name and URL pairs are returned in the editor's row order.
    std::vector<std::pair<QString, QString>> out;
    for (const TableRow& r : editor_.rows())
        out.emplace_back(r.name, r.url);
    return out;
}

// The combo lists the given addresses but starts with no item and an empty edit, so text() is
// empty until something is typed, picked or browsed to.
OpenAddressDialog::OpenAddressDialog(const QStringList& history, ui::Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), combo_(new QComboBox)
{
    setWindowTitle(QCoreApplication::translate("address", "Open File"));
    combo_->setEditable(true);
    combo_->addItems(history);
    combo_->setCurrentIndex(-1);
    combo_->setMinimumContentsLength(40);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("address", "Please enter Internet address of file or folder, Paravel will open it for you.")));
    auto* row = new QHBoxLayout;
    row->addWidget(combo_, 1);
    auto* browse = new QPushButton(QCoreApplication::translate("address", "Browse..."));
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addWidget(okCancel(this));
    connect(browse, &QPushButton::clicked, this, [this] {
        const auto path = prompter_.askOpenFile(
            QString(), QString(),
            QCoreApplication::translate("address", "HTML Files (*.htm *.html);;Text Files (*.txt);;GIF Files (*.gif);;"
                                                   "JPEG Files (*.jpg *.jpeg);;AU Files (*.au);;AIFF Files (*.aif *.aiff);;"
                                                   "XBM Files (*.xbm);;All Files (*)"));
        // A cancelled file prompt leaves the edit as it was.
        if (path)
            combo_->setEditText(*path);
    });
}

QString OpenAddressDialog::text() const
{
    // This is the edit's text as shown, typed or picked, and it is not trimmed.
    return combo_->currentText();
}

}  // namespace address
