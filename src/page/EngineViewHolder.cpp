#include "page/EngineViewHolder.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <malloc.h>

namespace page {

// How long a page stays off screen before its view goes: switching back and forth between
// two tabs keeps both views; a page left behind gives back its drawing buffers.
constexpr int kReleaseViewAfterMs = 5000;

EngineViewHolder::EngineViewHolder(QWebEnginePage* page) : page_(page)
{
    host_ = new QWidget;
    auto* layout = new QVBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    release_.setSingleShot(true);
    release_.setInterval(kReleaseViewAfterMs);
    connect(&release_, &QTimer::timeout, this, [this] {
        if (!pageVisible_)
            releaseView();
    });
    // The view comes once the page window is on screen and the page is to be seen there: a
    // window opened behind the active one never gets one.
    host_->installEventFilter(this);
    // The view makes its page visible whenever it is shown, as every window of the client area
    // is, even behind the active one: a page the program keeps off screen is hidden again.
    connect(page_, &QWebEnginePage::visibleChanged, this, [this](bool visible) {
        if (visible && !pageVisible_)
            page_->setVisible(false);
    });
}

EngineViewHolder::~EngineViewHolder()
{
    if (host_ && !host_->parent())
        delete host_;
}

QWebEngineView* EngineViewHolder::ensureView()
{
    if (view_ || !host_)
        return view_;
    view_ = new QWebEngineView(host_);  // a child first, so that watchers of the host see it come
    view_->setPage(page_);
    host_->layout()->addWidget(view_);
    host_->setFocusProxy(view_);
    return view_;
}

bool EngineViewHolder::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == host_ && e->type() == QEvent::Show)
        settleView();
    return QObject::eventFilter(watched, e);
}

// A window opened behind the active one is shown, made current and put back within one pass:
// whether its page gets a view is decided once the pass is over.
void EngineViewHolder::settleView()
{
    if (settling_)
        return;
    settling_ = true;
    QTimer::singleShot(0, this, [this] {
        settling_ = false;
        if (pageVisible_) {
            release_.stop();
            if (!view_ && host_ && host_->isVisible()) {
                ensureView();
                view_->show();
                // The focus given to the page, or to its window, before the view came.
                const QWidget* focus = host_->window()->focusWidget();
                if (focus == host_ || (focus && focus->isAncestorOf(host_)))
                    view_->setFocus();
            }
        } else if (view_) {
            release_.start();
        }
    });
}

void EngineViewHolder::releaseView()
{
    if (!view_)
        return;
    if (host_)
        host_->setFocusProxy(nullptr);
    delete view_;
    page_->setVisible(false);
    // The buffers freed lie in the middle of the heap, which the allocator does not give back
    // to the system by itself.
    malloc_trim(0);
}

void EngineViewHolder::setPageVisible(bool visible)
{
    pageVisible_ = visible;
    settleView();
    // A page whose view is hidden stays hidden; the view makes it visible when it is shown.
    if (!visible || (view_ && view_->isVisible()))
        page_->setVisible(visible);
    // The view of a page covered by another window is hidden too: the window composes every
    // shown view into its picture each time any of its widgets repaints, covered or not.
    if (view_)
        view_->setVisible(visible);
}

}  // namespace page
