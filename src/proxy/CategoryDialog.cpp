/*
 * Builds the category choice from a combo box and an optional "clean first" checkbox. The combo
 * lists only categories whose type is 0, and each item carries its index in the full list, so
 * category() maps the selection back to that list.
 */
#include "proxy/CategoryDialog.h"

#include "proxy/ProxyTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace proxy {

CategoryDialog::CategoryDialog(const Categories& list, bool offerClean, QWidget* parent)
    : QDialog(parent), box_(new QComboBox), clean_(new QCheckBox(proxyText(kCleanFirst)))
{
    setWindowTitle(proxyText(kSelectCategory));
    // Indexes are of the whole list: with types 1, 0, 0 the box shows the second and third
    // entries, and category() returns 1 or 2.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type == 0)
            box_->addItem(list[i].name, static_cast<int>(i));
    // Hidden rather than left out, so clean() still answers false when cleaning is not offered.
    clean_->setVisible(offerClean);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    layout->addWidget(clean_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int CategoryDialog::category() const
{
    // -1 when no category has type 0 and the box is empty.
    return box_->count() > 0 ? box_->currentData().toInt() : -1;
}

bool CategoryDialog::clean() const
{
    return clean_->isChecked();
}

}  // namespace proxy
