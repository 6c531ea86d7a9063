#include "ui/Prompter.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QPointer>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

namespace ui {

PageAnswer DialogPrompter::askForPage(QWidget* page, const PageQuestion& q)
{
    PageAnswer answer;
    if (!page)
        return answer;
    // A panel inside the page, not a window of its own: it goes with its tab and leaves the
    // frame, its menus, keys and other tabs usable. The page under it takes no input meanwhile.
    QPointer<QWidget> guard(page);
    QList<QPointer<QWidget>> covered;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isEnabled()) {
            covered << child;
            child->setEnabled(false);
        }
    }
    auto* panel = new QFrame(page);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel(q.origin.isEmpty() ? QApplication::applicationName() : q.origin);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* text = new QLabel(q.text);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(text);
    QLineEdit* edit = nullptr;
    if (q.kind == PageQuestion::Text) {
        edit = new QLineEdit(q.value);
        layout->addWidget(edit);
    }
    QCheckBox* stop = nullptr;
    if (q.offerStop) {
        stop = new QCheckBox(QStringLiteral("Prevent this page from creating more dialogs"));
        layout->addWidget(stop);
    }
    auto* buttons = new QDialogButtonBox(q.kind == PageQuestion::Notice ? QDialogButtonBox::Ok
                                                                       : QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    QEventLoop loop;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &loop, [&] {
        answer.accepted = true;
        loop.quit();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &loop, &QEventLoop::quit);
    QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
    panel->setMaximumWidth(qMax(200, page->width() - 40));
    panel->adjustSize();
    panel->move(qMax(0, (page->width() - panel->width()) / 2), 20);
    panel->show();
    panel->raise();
    if (edit)
        edit->setFocus();
    else
        buttons->button(QDialogButtonBox::Ok)->setFocus();
    loop.exec();

    if (!guard)
        return PageAnswer{};  // the page went, and its panel with it
    if (edit)
        answer.value = edit->text();
    answer.stopMore = stop && stop->isChecked();
    if (q.kind == PageQuestion::Notice)
        answer.accepted = true;
    delete panel;
    for (const QPointer<QWidget>& w : covered) {
        if (w)
            w->setEnabled(true);
    }
    return answer;
}

}  // namespace ui
