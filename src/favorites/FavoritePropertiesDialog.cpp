/*
 * Builds a form with the favorite's name and its URL or target, and OK and Cancel buttons wired to
 * accept and reject. The URL field is read-only unless `urlEditable`. The caller checks the
 * dialog's result and then reads `name()` and `url()`, which return the fields' text with
 * surrounding spaces removed.
 */
#include "favorites/FavoritePropertiesDialog.h"

#include "favorites/FavoritesTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace favorites {

FavoritePropertiesDialog::FavoritePropertiesDialog(const QString& name, const QString& url, bool urlEditable,
                                                   QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(favText(kPropertiesTitle));
    auto* form = new QFormLayout;
    name_ = new QLineEdit(name, this);
    name_->setObjectName(QStringLiteral("name"));
    url_ = new QLineEdit(url, this);
    url_->setObjectName(QStringLiteral("url"));
    url_->setReadOnly(!urlEditable);
    form->addRow(favText(kName), name_);
    form->addRow(favText(urlEditable ? kUrl : kTarget), url_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, 120);
}

QString FavoritePropertiesDialog::name() const
{
    // A name of only spaces comes back empty; what to do then is up to the caller.
    return name_->text().trimmed();
}

QString FavoritePropertiesDialog::url() const
{
    return url_->text().trimmed();
}

}  // namespace favorites
