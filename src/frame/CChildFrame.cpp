#include "frame/CChildFrame.h"

#include "page/CParavelView.h"

#include <QCloseEvent>

namespace frame {

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void CChildFrame::setView(page::CParavelView* view)
{
    view_ = view;
    setWidget(view);
}

void CChildFrame::closeEvent(QCloseEvent* e)
{
    emit closing(this);
    QMdiSubWindow::closeEvent(e);
}

}  // namespace frame
