#include "ui/Prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {

bool DialogPrompter::askYesNo(const QString& text)
{
    return QMessageBox::question(parent_, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void DialogPrompter::inform(const QString& text)
{
    QMessageBox::information(parent_, QApplication::applicationName(), text);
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
