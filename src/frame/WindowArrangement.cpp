#include "frame/WindowArrangement.h"

#include "frame/TileRules.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace frame {

namespace {

// Set on a window while it is minimised: it was maximised before and comes back so.
const char* const kWasMaximised = "paravelWasMaximised";

}  // namespace

WindowArrangement::WindowArrangement(QMdiArea* area) : QObject(area), area_(area)
{
    connect(area_, &QMdiArea::subWindowActivated, this, &WindowArrangement::onActivated);
}

QList<QMdiSubWindow*> WindowArrangement::shownWindows() const
{
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isVisible() && !w->isMinimized())
            out << w;
    }
    return out;
}

int WindowArrangement::titleStep() const
{
    return std::max(16, area_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, area_));
}

void WindowArrangement::watch(QMdiSubWindow* window)
{
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this, window](Qt::WindowStates before, Qt::WindowStates now) { onStateChanged(window, before, now); });
    connect(window, &QMdiSubWindow::aboutToActivate, this, [this, window] { activating_ = window; });
}

void WindowArrangement::showNew(QMdiSubWindow* window)
{
    watch(window);
    const QList<QMdiSubWindow*> others = shownWindows();
    ++changing_;
    // The window's own size first: the size a later restore goes back to.
    window->setGeometry(cascadeRect(static_cast<int>(others.size()), area_->viewport()->rect(), titleStep()));
    if (!arranged_ || others.isEmpty()) {
        if (others.isEmpty())
            arranged_ = false;  // a lone window fills the page area again
        window->showMaximized();
    } else {
        window->show();
    }
    --changing_;
}

void WindowArrangement::minimise(QMdiSubWindow* window)
{
    window->showMinimized();
}

void WindowArrangement::restore(QMdiSubWindow* window)
{
    if (window->isMinimized()) {
        const bool maximise = window->property(kWasMaximised).toBool() || !arranged_ || shownWindows().isEmpty();
        ++changing_;
        maximise ? window->showMaximized() : window->showNormal();
        --changing_;
        return;
    }
    if (window->isMaximized()) {
        arranged_ = true;
        ++changing_;
        window->showNormal();
        --changing_;
    }
}

void WindowArrangement::cascade()
{
    const QList<QMdiSubWindow*> windows = shownWindows();
    const QRect area = area_->viewport()->rect();
    arranged_ = true;
    ++changing_;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(cascadeRect(static_cast<int>(i), area, titleStep()));
        windows[i]->raise();
    }
    --changing_;
    if (QMdiSubWindow* active = area_->activeSubWindow())
        active->raise();
}

void WindowArrangement::tile(bool horizontal)
{
    const QList<QMdiSubWindow*> windows = shownWindows();
    const QList<QRect> places = tileRects(static_cast<int>(windows.size()), area_->viewport()->rect(),
                                          horizontal ? Tiling::Horizontal : Tiling::Vertical);
    arranged_ = true;
    ++changing_;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
    --changing_;
}

void WindowArrangement::onActivated(QMdiSubWindow* window)
{
    activating_ = nullptr;
    if (!window || changing_ > 0)
        return;
    // While the user never arranged the windows, the window in front fills the page area.
    if (!arranged_ && !window->isMinimized() && !window->isMaximized()) {
        ++changing_;
        window->showMaximized();
        --changing_;
    }
}

void WindowArrangement::onStateChanged(QMdiSubWindow* window, Qt::WindowStates before, Qt::WindowStates now)
{
    if (now & Qt::WindowMinimized) {
        if (!(before & Qt::WindowMinimized))
            window->setProperty(kWasMaximised, bool(before & Qt::WindowMaximized));
        return;
    }
    if (changing_ > 0 || activating_ || window != area_->activeSubWindow())
        return;  // the program's own change, or the client area handing the maximised state on
    // The user maximised the window in front, or restored it to its own size.
    if (now & Qt::WindowMaximized)
        arranged_ = false;
    else if (before & Qt::WindowMaximized)
        arranged_ = true;
}

}  // namespace frame
