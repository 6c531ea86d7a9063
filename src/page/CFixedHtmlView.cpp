/*
 * Hosts the browser's widget as a child laid out 2 pixels past each edge, with an optional bar
 * below it. Events of that widget, of its descendants and of the bar are filtered here. Filtered
 * drag and mouse events go to the subclass's refusesDrop and onPageMouse before the page sees
 * them, and the browser's signals are connected to the matching pure virtual handlers.
 */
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
    // Children that exist now are hooked here; ones the engine adds later are hooked on ChildAdded
    // in eventFilter.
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

void CFixedHtmlView::setBottomBar(QWidget* bar)
{
    bottomBar_ = bar;
    bar->setParent(this);
    bar->installEventFilter(this);
    layOut();
}

void CFixedHtmlView::resizeEvent(QResizeEvent*)
{
    layOut();
}

void CFixedHtmlView::layOut()
{
    // Example: a height of 500 with a 30-pixel bar showing gives pageHeight 470, the bar at y 470
    // and the page from y -2 with height 472, ending on the bar's top edge; with the bar hidden
    // the page is 504 high and ends at y 502.
    const int barHeight = bottomBar_ && !bottomBar_->isHidden() ? bottomBar_->sizeHint().height() : 0;
    const int pageHeight = height() - barHeight;
    if (barHeight > 0)
        bottomBar_->setGeometry(0, pageHeight, width(), barHeight);
    // Without a bar the page reaches 2 pixels past the bottom edge as past the others.
    browser_->widget()->setGeometry(-2, -2, width() + 4, pageHeight + (barHeight > 0 ? 2 : 4));
}

bool CFixedHtmlView::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == bottomBar_) {
        // Showing or hiding the bar changes the page's height, so the layout is redone; the bar's
        // other events pass on unfiltered.
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            layOut();
        return QWidget::eventFilter(watched, e);
    }
    if (e->type() == QEvent::ChildAdded) {
        // Every widget added under a watched widget is hooked in turn, so deeper engine widgets
        // are filtered too.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            child->installEventFilter(this);
    } else if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        if (refusesDrop(drop->mimeData())) {
            // A refused drag or drop is ignored and consumed, so the page never accepts it.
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
