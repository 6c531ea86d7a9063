/*
 * A frameless-margin top-level window holding one vertical layout, which calls onClose before the
 * base close handling.
 */
#include "tools/ToolWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tools {

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // This runs while the window still has its shown geometry.
    if (onClose)
        onClose();
    QWidget::closeEvent(event);
}

}  // namespace tools
