#include "page/CFixedHtmlView.h"

#include <QChildEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QResizeEvent>

namespace page {

CFixedHtmlView::CFixedHtmlView(CWebBrowser2* browser, QWidget* parent) : QWidget(parent), browser_(browser)
{
    browser_->setParent(this);
    QWidget* w = browser_->widget();
    w->setParent(this);
    w->setObjectName(QStringLiteral("100"));
    // The engine draws into child widgets that get the mouse: watch them as they come.
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(browser_, &CWebBrowser2::beforeNavigate, this, &CFixedHtmlView::onBeforeNavigate);
    connect(browser_, &CWebBrowser2::navigateComplete, this, &CFixedHtmlView::onNavigateComplete);
    connect(browser_, &CWebBrowser2::statusTextChange, this, &CFixedHtmlView::onStatusText);
    connect(browser_, &CWebBrowser2::progressChange, this, &CFixedHtmlView::onProgress);
    connect(browser_, &CWebBrowser2::commandStateChange, this, &CFixedHtmlView::onCommandState);
    connect(browser_, &CWebBrowser2::titleChange, this, &CFixedHtmlView::onTitle);
    connect(browser_, &CWebBrowser2::newWindow, this, &CFixedHtmlView::onNewWindow);
    connect(browser_, &CWebBrowser2::documentComplete, this, &CFixedHtmlView::onDocumentComplete);
}

CFixedHtmlView::~CFixedHtmlView() = default;

void CFixedHtmlView::resizeEvent(QResizeEvent* e)
{
    browser_->widget()->setGeometry(-2, -2, e->size().width() + 4, e->size().height() + 4);
}

bool CFixedHtmlView::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            child->installEventFilter(this);
    } else if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        if (refusesDrop(drop->mimeData())) {
            drop->ignore();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
               e->type() == QEvent::MouseMove) {
        if (onPageMouse(static_cast<QMouseEvent*>(e), qobject_cast<QWidget*>(watched)))
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace page
