/*
 * Edits one proxy record in a form of name, server and speed prefilled from the starting record;
 * record() passes the fields to ProxyListEditor::entry, so trimming and the empty-name rule match
 * the editor's.
 */
#include "proxy/ProxyEntryDialog.h"

#include "proxy/ProxyListEditor.h"
#include "proxy/ProxyRules.h"
#include "proxy/ProxyTexts.h"

#include <QComboBox>
#include <algorithm>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace proxy {

ProxyEntryDialog::ProxyEntryDialog(const settings::ProxyRecord& start, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(start.name)), server_(new QLineEdit(start.address)), speed_(new QComboBox)
{
    setWindowTitle(proxyText(kProxyServer));
    // The object names let the fields be looked up by name, e.g. with findChild.
    name_->setObjectName(QStringLiteral("name"));
    server_->setObjectName(QStringLiteral("server"));
    speed_->setObjectName(QStringLiteral("speed"));
    // Each item holds its speed as data, listed 5 down to 0, so index and speed differ.
    for (int s = 5; s >= 0; --s)
        speed_->addItem(speedText(s), s);
    // Clamped so a stored speed such as 9 selects 5 instead of findData's -1.
    speed_->setCurrentIndex(speed_->findData(std::clamp(start.speed, 0, 5)));
    auto* form = new QFormLayout(this);
    form->addRow(proxyText(kProxyName), name_);
    form->addRow(proxyText(kProxyServer), server_);
    form->addRow(proxyText(kProxySpeed), speed_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

settings::ProxyRecord ProxyEntryDialog::record() const
{
    return ProxyListEditor::entry(name_->text(), server_->text(), speed_->currentData().toInt());
}

}  // namespace proxy
