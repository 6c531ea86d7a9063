/*
 * Builds the "Customize Toolbar" dialog around a ToolbarLayoutEdit. That edit object holds the
 * available and current button lists as table indexes. Each move button calls one edit operation
 * and redraws both lists with showLists only when that operation reports a change. Available rows
 * use the images loaded with the third argument false, and current rows use those loaded with it
 * true. The three option getters read the widgets directly, so they are meaningful after the
 * dialog closes.
 */
#include "chrome/CustomizeToolbarDlg.h"

#include "chrome/ChromeTexts.h"
#include "command/ToolButtonTable.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace chrome {

CustomizeToolbarDlg::CustomizeToolbarDlg(const std::vector<int>& order, const settings::Settings& values,
                                         const QString& bitmapsDir, QWidget* parent)
    : QDialog(parent),
      edit_(order),
      available_(new QListWidget),
      current_(new QListWidget),
      add_(new QPushButton(QStringLiteral(">>"))),
      remove_(new QPushButton(QStringLiteral("<<"))),
      up_(new QPushButton(chromeText(kMoveUp))),
      down_(new QPushButton(chromeText(kMoveDown))),
      colour_(new QCheckBox(chromeText(kUseColorIcons))),
      text_(new QComboBox),
      icons_(new QComboBox)
{
    setWindowTitle(chromeText(kCustomizeTitle));
    // Both image sets use the stored size, so the pictures here match the bar's current size
    // setting.
    grey_.load(bitmapsDir, values.smallToolbar, false);
    colourImages_.load(bitmapsDir, values.smallToolbar, true);

    text_->addItems({chromeText(kNoTextLabels), chromeText(kShowTextLabels), chromeText(kSelectiveText)});
    // A stored value outside 0..2 selects the nearest item; for example, 5 selects "Selective text
    // on right".
    text_->setCurrentIndex(std::clamp(values.textLabel, 0, 2));
    icons_->addItems({chromeText(kBigIcons), chromeText(kSmallIcons)});
    icons_->setCurrentIndex(values.smallToolbar ? 1 : 0);
    colour_->setChecked(values.colorIcon);

    connect(add_, &QPushButton::clicked, this, [this] {
        // A negative result means nothing was added, and the lists keep their rows and selection.
        const int at = edit_.add(available_->currentRow(), current_->currentRow());
        if (at >= 0)
            showLists(available_->currentRow(), at);
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        const int at = current_->currentRow();
        // After removal the same row number is selected again, which lands on the entry that moved
        // up into it.
        if (edit_.remove(at))
            showLists(available_->currentRow(), at);
    });
    connect(up_, &QPushButton::clicked, this, [this] {
        const int at = edit_.moveUp(current_->currentRow());
        if (at >= 0)
            showLists(available_->currentRow(), at);
    });
    connect(down_, &QPushButton::clicked, this, [this] {
        const int at = edit_.moveDown(current_->currentRow());
        if (at >= 0)
            showLists(available_->currentRow(), at);
    });

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(chromeText(kAvailableButtons)), 0, 0);
    lists->addWidget(new QLabel(chromeText(kCurrentButtons)), 0, 2);
    lists->addWidget(available_, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add_);
    moves->addWidget(remove_);
    moves->addStretch();
    lists->addLayout(moves, 1, 1);
    lists->addWidget(current_, 1, 2);
    auto* upDown = new QVBoxLayout;
    upDown->addStretch();
    upDown->addWidget(up_);
    upDown->addWidget(down_);
    upDown->addStretch();
    lists->addLayout(upDown, 1, 3);

    auto* options = new QFormLayout;
    options->addRow(colour_);
    options->addRow(chromeText(kTextOptions), text_);
    options->addRow(chromeText(kIconOptions), icons_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(options);
    layout->addWidget(buttons);
    // Initially the first available row is selected and no current row.
    showLists(0, -1);
}

void CustomizeToolbarDlg::showLists(int availableRow, int currentRow)
{
    const auto& table = command::toolButtonTable();
    // Each list is cleared and refilled in edit_ order, one item per entry. This one-to-one match
    // keeps the widgets' row numbers valid as positions for the edit_ calls.
    auto fill = [&](QListWidget* list, const std::vector<int>& entries, const ToolBarImages& images) {
        list->clear();
        for (int index : entries) {
            // The end marker shows as a blank row so it can still be selected as a place to
            // insert.
            if (index == ToolbarLayoutEdit::kEnd) {
                list->addItem(QString());  // the end entry
                continue;
            }
            // A negative index or a table row with command 0 is shown as a separator.
            const command::ToolButtonDef* def = index >= 0 ? &table[static_cast<size_t>(index)] : nullptr;
            if (!def || def->command == 0) {
                list->addItem(chromeText(kSeparator));
                continue;
            }
            list->addItem(new QListWidgetItem(images.icon(def->image), QCoreApplication::translate("ToolBar", def->label)));
        }
    };
    fill(available_, edit_.available(), grey_);
    fill(current_, edit_.current(), colourImages_);
    // A negative row is raised to 0, so some available button is always selected.
    available_->setCurrentRow(std::max(0, availableRow));
    // -1 leaves the current list with no selection.
    current_->setCurrentRow(currentRow);
}

int CustomizeToolbarDlg::textMode() const
{
    // The index follows the item order: 0 is no labels, 1 is labels shown and 2 is selective text.
    return text_->currentIndex();
}

bool CustomizeToolbarDlg::smallIcons() const
{
    // Item 1 is "Small Icons", and item 0 is "Big Icons".
    return icons_->currentIndex() == 1;
}

bool CustomizeToolbarDlg::colourIcons() const
{
    return colour_->isChecked();
}

}  // namespace chrome
