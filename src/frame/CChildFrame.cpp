#include "frame/CChildFrame.h"

#include "frame/TabImages.h"

#include "page/CParavelView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace frame {

CChildFrame::CChildFrame(int openOrder, bool nextTabAtOpen, QWidget* parent)
    : QMdiSubWindow(parent), openOrder_(openOrder), nextTabAtOpen_(nextTabAtOpen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The page's own icon once it has one (the tab strip gives it), never the toolkit's.
    setWindowIcon(genericPageIcon());
    // The window menu of an MDI child binds the desktop's Close key (Ctrl+W here), which is
    // the frame's own "Close" command: keep the menu, drop its keys.
    if (QMenu* menu = systemMenu()) {
        for (QAction* a : menu->actions())
            a->setShortcuts({});
    }
}

CChildFrame* CChildFrame::of(const page::CParavelView* view)
{
    return view ? static_cast<CChildFrame*>(view->pageWindow()) : nullptr;
}

QString CChildFrame::address() const
{
    const QString location = view_->browser()->locationUrl();
    return location.isEmpty() ? view_->currentAddress() : location;
}

bool CChildFrame::frameVisible() const
{
    return window()->isVisible();
}

void CChildFrame::protect(const QString& password)
{
    password_ = password;
    protected_ = true;
}

void CChildFrame::unprotect()
{
    protected_ = false;
}

void CChildFrame::setView(page::CParavelView* view)
{
    view_ = view;
    setWidget(view);
}

void CChildFrame::closeEvent(QCloseEvent* e)
{
    if (!closed_) {
        closed_ = true;
        emit closing(this);
    }
    QMdiSubWindow::closeEvent(e);
}

}  // namespace frame
