/*
 * Builds one tab per page, turns each row of optionRows() into a control bound to a member of the
 * settings copy, and adds the download-tool list and the typed-address list by hand. The
 * constructor fills controls_ and radios_ by row index, so values() can read row i back from
 * controls_[i] (and radios_[i] for a radio row) in the same order. values() starts from the copy
 * given to the constructor, so a member without a row comes back unchanged. The two extra lists
 * are read through downloadTool() and typedUrls().
 */
#include "options/OptionsSheet.h"

#include "options/OptionRows.h"
#include "options/OptionsTexts.h"
#include "settings/SettingsPaths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>
#include <type_traits>

namespace options {

namespace {

// Every text row is a key of the key table; a folder is shown in its stored form ("./…").
bool isFolder(const settings::Member& member)
{
    return settings::keyOf(member).kind == settings::Kind::Path;
}

}  // namespace

OptionsSheet::OptionsSheet(const settings::Settings& values, Lists lists, const QString& settingsDir, QWidget* parent)
    : QDialog(parent), values_(values), settingsDir_(settingsDir), pages_(new QTabWidget)
{
    setWindowTitle(optionsText(kSheetTitle));
    // Indexed by the Page value, so a row's page casts straight to its form.
    QFormLayout* forms[kPageCount];
    for (int p = 0; p < kPageCount; ++p) {
        auto* page = new QWidget;
        forms[p] = new QFormLayout(page);
        pages_->addTab(page, optionsText(pageTitle(static_cast<Page>(p))));
    }

    const auto& rows = optionRows();
    controls_.resize(rows.size());
    radios_.resize(rows.size());
    // Keyed by the group pointer, not its text: rows that name the same constant share one box,
    // made in the form of the first row naming it, and later rows go into that box whatever their
    // page.
    std::map<const char*, QFormLayout*> groups;
    for (size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        QFormLayout* form = forms[static_cast<int>(row.page)];
        if (row.group) {
            auto& groupForm = groups[row.group];
            if (!groupForm) {
                auto* box = new QGroupBox(optionsText(row.group));
                groupForm = new QFormLayout(box);
                form->addRow(box);
            }
            form = groupForm;
        }
        QWidget* w = makeControl(i, values);
        controls_[i] = w;
        // Check boxes carry their own text and a radio group its box title, so only numbers, texts
        // and lists take a label column.
        if (row.control == Control::Number || row.control == Control::Text || row.control == Control::List)
            form->addRow(optionsText(row.label), w);
        else
            form->addRow(w);
    }

    // The download tool: none, or one of the list.
    QFormLayout* download = forms[static_cast<int>(Page::Download)];
    // Item 0 is "None", so the N-th tool sits at index N, the numbering that Lists::downloadTool
    // and downloadTool() use.
    toolList_ = new QComboBox;
    toolList_->addItem(optionsText(kNoTool));
    for (const QString& name : lists.downloadTools)
        toolList_->addItem(name);
    toolList_->setCurrentIndex(lists.downloadTool);
    download->addRow(optionsText(kSelectDownloadTool), toolList_);
    download->addRow(new QLabel(optionsText(kNewWindowsNote)));

    // The typed addresses: deleted from the copy here, from the address box after OK.
    typedList_ = new QComboBox;
    typedList_->addItems(lists.typedUrls);
    delete_ = new QPushButton(optionsText(kDelete));
    deleteAll_ = new QPushButton(optionsText(kDeleteAll));
    connect(delete_, &QPushButton::clicked, this, [this] {
        // currentIndex is -1 once the list is empty, hence the check.
        if (typedList_->currentIndex() >= 0)
            typedList_->removeItem(typedList_->currentIndex());
    });
    // Nothing is read back on Cancel, so the address box then keeps every address.
    connect(deleteAll_, &QPushButton::clicked, typedList_, &QComboBox::clear);
    auto* typedRow = new QHBoxLayout;
    typedRow->addWidget(typedList_, 1);
    typedRow->addWidget(delete_);
    typedRow->addWidget(deleteAll_);
    forms[static_cast<int>(Page::Others)]->addRow(optionsText(kDeleteTypedUrls), typedRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
}

QWidget* OptionsSheet::makeControl(size_t i, const settings::Settings& values)
{
    const OptionRow& row = optionRows()[i];
    const QString label = optionsText(row.label);
    QWidget* out = nullptr;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(values.*member)>;
            const T& value = values.*member;
            if constexpr (std::is_same_v<T, QString>) {
                // Every QString member gets a line edit whatever its control kind; a folder is
                // shown through storedPath against the settings folder, and values() turns it
                // back.
                auto* edit = new QLineEdit(isFolder(row.member) ? settings::storedPath(value, settingsDir_) : value);
                out = edit;
            } else {
                // Every other member is read as an int, so enums and bools share the cases below.
                const int number = static_cast<int>(value);
                switch (row.control) {
                case Control::Check:
                case Control::InverseCheck: {
                    auto* box = new QCheckBox(label);
                    // Checked when the flag is set, turned over for InverseCheck: NoScript 1 shows
                    // "Allow Scripts" unchecked.
                    box->setChecked((number != 0) != (row.control == Control::InverseCheck));
                    out = box;
                    break;
                }
                case Control::Number: {
                    auto* spin = new QSpinBox;
                    // The range starts at -1, so a setting holding -1 is shown as it is rather
                    // than clamped.
                    spin->setRange(-1, std::numeric_limits<int>::max());
                    spin->setValue(number);
                    out = spin;
                    break;
                }
                case Control::Radio: {
                    auto* box = new QGroupBox(label);
                    // A few short choices side by side; more of them one under the other, so
                    // that the sheet stays narrower than a small screen in every language.
                    QBoxLayout* layout = row.choices.size() <= 3 ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                                                 : new QVBoxLayout(box);
                    // Each button's id is its place in choices, from 0, the number the setting
                    // stores; values() reads it back through checkedId.
                    auto* group = new QButtonGroup(box);
                    for (size_t c = 0; c < row.choices.size(); ++c) {
                        auto* button = new QRadioButton(optionsText(row.choices[c]));
                        group->addButton(button, static_cast<int>(c));
                        layout->addWidget(button);
                    }
                    // A stored number outside the choices finds no button, so none is checked, and
                    // values() then writes 0.
                    if (QAbstractButton* chosen = group->button(number))
                        chosen->setChecked(true);
                    // Only radio rows set their radios_ entry; every other entry stays null from
                    // the resize in the constructor.
                    radios_[i] = group;
                    out = box;
                    break;
                }
                case Control::List:
                case Control::Text: {
                    auto* list = new QComboBox;
                    for (const char* choice : row.choices)
                        list->addItem(optionsText(choice));
                    // The stored number is the combo's index; the choices fill it in order.
                    list->setCurrentIndex(number);
                    out = list;
                    break;
                }
                }
            }
        },
        row.member);
    return out;
}

settings::Settings OptionsSheet::values() const
{
    settings::Settings v = values_;
    const auto& rows = optionRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        QWidget* w = controls_[i];
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(v.*member)>;
                if constexpr (std::is_same_v<T, QString>) {
                    const QString text = static_cast<QLineEdit*>(w)->text();
                    // A folder is kept as the program uses it; emptied, it keeps its value.
                    v.*member = isFolder(row.member) ? settings::normalisePath(text, v.*member, settingsDir_) : text;
                } else {
                    int number = 0;
                    switch (row.control) {
                    // A check gives 1 or 0 and InverseCheck the opposite, so "Allow Scripts"
                    // checked stores NoScript 0.
                    case Control::Check: number = static_cast<QCheckBox*>(w)->isChecked(); break;
                    case Control::InverseCheck: number = !static_cast<QCheckBox*>(w)->isChecked(); break;
                    case Control::Number: number = static_cast<QSpinBox*>(w)->value(); break;
                    // checkedId is -1 when no button is checked, as currentIndex is for an empty
                    // list; both are stored as 0.
                    case Control::Radio: number = std::max(0, radios_[i]->checkedId()); break;
                    case Control::List:
                    case Control::Text: number = std::max(0, static_cast<QComboBox*>(w)->currentIndex()); break;
                    }
                    v.*member = static_cast<T>(number);
                }
            },
            row.member);
    }
    return v;
}

int OptionsSheet::downloadTool() const
{
    // The "None" item keeps the list from being empty, so index 0 maps to no tool and N to the
    // N-th tool; max turns a -1 from no selection into 0.
    return std::max(0, toolList_->currentIndex());
}

QStringList OptionsSheet::typedUrls() const
{
    // The items left after any Delete or Delete All, in their order in the list.
    QStringList out;
    for (int i = 0; i < typedList_->count(); ++i)
        out << typedList_->itemText(i);
    return out;
}

}  // namespace options
