#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QPointer>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

std::optional<Prompter::SaveChoice> Prompter::askSaveFileOfType(const QString& title, const QString& suggested,
                                                                const QStringList& types)
{
    const auto path = askSaveFile(title, suggested);
    if (!path)
        return std::nullopt;
    const QString extension = QStringLiteral("*.") + QFileInfo(*path).suffix().toLower();
    for (int i = 0; i < types.size(); ++i) {
        const QString& type = types[i];
        const QString patterns = type.mid(type.lastIndexOf('(') + 1).chopped(1);
        if (patterns.split(' ', Qt::SkipEmptyParts).contains(extension))
            return SaveChoice{*path, i};
    }
    return SaveChoice{*path, 0};
}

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

std::optional<bool> DialogPrompter::askYesNoCancel(const QString& text)
{
    const int answer = plainMessageBox(parent_, QMessageBox::Question, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return std::nullopt;
    return answer == QMessageBox::Yes;
}

void DialogPrompter::inform(const QString& text)
{
    plainMessageBox(parent_, QMessageBox::Information, text, QMessageBox::Ok);
}

std::optional<QString> DialogPrompter::askPassword(const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, QCoreApplication::translate("ui", "Password:"), QLineEdit::Password,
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
    dialog.setWindowTitle(QCoreApplication::translate("ui", "Input Password"));
    auto* edit = new QLineEdit(remembered);
    edit->setEchoMode(QLineEdit::Password);
    auto* keep = new QCheckBox(QCoreApplication::translate("ui", "Remember the Password in this Session"));
    keep->setChecked(remember);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("ui", "Please Enter the Password:")));
    layout->addWidget(edit);
    layout->addWidget(keep);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ProtectInput{edit->text(), keep->isChecked()};
}

}  // namespace ui

namespace ui {

namespace {

// A panel inside the page, not a window of its own: it goes with its tab and leaves the
// frame, its menus, keys and other tabs usable.
struct PagePanel {
    QFrame* frame = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* stop = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

// The window of the client area that holds `page`, if any.
QMdiSubWindow* windowOf(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    }
    return nullptr;
}

void focusPanel(const PagePanel& p)
{
    if (p.edit)
        p.edit->setFocus();
    else
        p.buttons->button(QDialogButtonBox::Ok)->setFocus();
}

PagePanel makePagePanel(QWidget* page, const PageQuestion& q)
{
    PagePanel p;
    p.frame = new QFrame(page);
    p.frame->setFrameShape(QFrame::StyledPanel);
    p.frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(p.frame);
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
    if (q.kind == PageQuestion::Text) {
        p.edit = new QLineEdit(q.value);
        p.edit->selectAll();  // typing replaces the page's suggestion
        layout->addWidget(p.edit);
    }
    if (q.offerStop) {
        p.stop = new QCheckBox(QCoreApplication::translate("ui", "Prevent this page from creating more dialogs"));
        layout->addWidget(p.stop);
    }
    p.buttons = new QDialogButtonBox(q.kind == PageQuestion::Notice ? QDialogButtonBox::Ok
                                                                     : QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(p.buttons);
    // The panel is no dialog, so no button is the default: Enter in the text field is OK.
    if (p.edit)
        QObject::connect(p.edit, &QLineEdit::returnPressed, p.buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
    p.frame->setMaximumWidth(qMax(200, page->width() - 40));
    // A wrapped text is as tall as the width it gets: a size hint made for a wider panel would
    // cut its first and last lines. A text taller than the page is cut instead of the buttons.
    const int width = qMin(p.frame->sizeHint().width(), p.frame->maximumWidth());
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : p.frame->sizeHint().height();
    p.frame->resize(width, qMin(needed, qMax(p.frame->minimumSizeHint().height(), page->height() - 40)));
    p.frame->move(qMax(0, (page->width() - p.frame->width()) / 2), 20);
    p.frame->show();
    p.frame->raise();
    // A page behind another takes the focus only when its window comes in front: taking it
    // now would bring that window in front of the one the user works in, and the user's next
    // keys (Ctrl+W) would go to the page that asked.
    QMdiSubWindow* window = windowOf(page);
    if (!window || !window->mdiArea() || window->mdiArea()->currentSubWindow() == window) {
        focusPanel(p);
    } else {
        QObject::connect(window, &QMdiSubWindow::windowStateChanged, p.frame, [p](Qt::WindowStates, Qt::WindowStates now) {
            if (now & Qt::WindowActive)
                focusPanel(p);
        });
    }
    return p;
}

}  // namespace

PageAnswer DialogPrompter::askForPage(QWidget* page, const PageQuestion& q)
{
    PageAnswer answer;
    if (!page)
        return answer;
    // The page under the question takes no input meanwhile.
    QPointer<QWidget> guard(page);
    QList<QPointer<QWidget>> covered;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isEnabled()) {
            covered << child;
            child->setEnabled(false);
        }
    }
    const PagePanel panel = makePagePanel(page, q);
    QEventLoop loop;
    QObject::connect(panel.buttons, &QDialogButtonBox::accepted, &loop, [&] {
        answer.accepted = true;
        loop.quit();
    });
    QObject::connect(panel.buttons, &QDialogButtonBox::rejected, &loop, &QEventLoop::quit);
    QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();

    if (!guard)
        return PageAnswer{};  // the page went, and its panel with it
    if (panel.edit)
        answer.value = panel.edit->text();
    answer.stopMore = panel.stop && panel.stop->isChecked();
    delete panel.frame;
    for (const QPointer<QWidget>& w : covered) {
        if (w)
            w->setEnabled(true);
    }
    return answer;
}

void DialogPrompter::showForPage(QWidget* page, const PageQuestion& notice, std::function<void(bool stopMore)> closed)
{
    if (!page)
        return;
    const PagePanel panel = makePagePanel(page, notice);
    QObject::connect(panel.buttons, &QDialogButtonBox::accepted, panel.frame, [panel, closed] {
        const bool stop = panel.stop && panel.stop->isChecked();
        panel.frame->deleteLater();
        if (closed)
            closed(stop);
    });
}

}  // namespace ui
