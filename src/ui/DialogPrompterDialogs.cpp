#include "ui/Prompter.h"

#include <QColorDialog>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

// The file, colour and printer dialogs of the desktop, and the program's own dialogs, modal
// over the main frame.
namespace ui {

bool DialogPrompter::runDialog(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> DialogPrompter::askSaveFile(const QString& title, const QString& suggested)
{
    const QString path = QFileDialog::getSaveFileName(parent_, title, suggested);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

namespace {

// The first extension a type names ("Web Page (*.htm *.html)" gives "htm"); empty for none.
QString firstSuffix(const QString& type)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch m = pattern.match(type);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

std::optional<Prompter::SaveChoice> DialogPrompter::askSaveFileOfType(const QString& title, const QString& suggested,
                                                                      const QStringList& types)
{
    QFileDialog dialog(parent_, title, suggested, types.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the chosen type's before the dialog looks for a
    // file of that name to ask about replacing it.
    dialog.setDefaultSuffix(firstSuffix(types.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& type) { dialog.setDefaultSuffix(firstSuffix(type)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().constFirst(), std::max(0, int(types.indexOf(dialog.selectedNameFilter())))};
}

std::optional<QString> DialogPrompter::askOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(parent_, title, folder, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QColor> DialogPrompter::askColor(const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, parent_);
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

bool DialogPrompter::askPageSetup(QPrinter& printer)
{
    return QPageSetupDialog(&printer, parent_).exec() == QDialog::Accepted;
}

bool DialogPrompter::askPrint(QPrinter& printer)
{
    return QPrintDialog(&printer, parent_).exec() == QDialog::Accepted;
}

void DialogPrompter::showPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent_);
    // Big enough to read a page, within the screen the frame is on.
    if (const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableSize() * 0.8);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

}  // namespace ui
