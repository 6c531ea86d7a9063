#include "ui/Prompter.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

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

std::optional<Prompter::SaveChoice> DialogPrompter::askSaveFileOfType(const QString& title, const QString& suggested,
                                                                      const QStringList& types)
{
    QString chosen = types.value(0);
    const QString path = QFileDialog::getSaveFileName(parent_, title, suggested, types.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return std::nullopt;
    return SaveChoice{path, std::max(0, int(types.indexOf(chosen)))};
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

}  // namespace ui
