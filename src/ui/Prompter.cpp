#include "ui/Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {

namespace {

// Message texts often carry a page's title or address: they are shown as written.
int plainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

bool DialogPrompter::askYesNo(const QString& text)
{
    return plainMessageBox(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DialogPrompter::inform(const QString& text)
{
    plainMessageBox(parent_, QMessageBox::Information, text, QMessageBox::Ok);
}

std::optional<QString> DialogPrompter::askPassword(const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, QStringLiteral("Password:"), QLineEdit::Password,
                                               QString(), &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace ui

namespace ui {

std::optional<QString> DialogPrompter::askText(const QString& title, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, QString(), QLineEdit::Normal, initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace ui

namespace ui {

std::optional<int> DialogPrompter::askNumber(const QString& title, const QString& label, int value, int min, int max)
{
    bool ok = false;
    const int n = QInputDialog::getInt(parent_, title, label, value, min, max, 1, &ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace ui

namespace ui {

std::optional<Prompter::ProtectInput> DialogPrompter::askProtectPassword(const QString& remembered, bool remember)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Input Password"));
    auto* edit = new QLineEdit(remembered);
    edit->setEchoMode(QLineEdit::Password);
    auto* keep = new QCheckBox(QStringLiteral("Remember the Password in this Session"));
    keep->setChecked(remember);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Please Enter the Password:")));
    layout->addWidget(edit);
    layout->addWidget(keep);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ProtectInput{edit->text(), keep->isChecked()};
}

}  // namespace ui
