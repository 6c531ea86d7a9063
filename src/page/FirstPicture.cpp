#include "page/FirstPicture.h"

#include <QEvent>
#include <QWidget>

namespace page {

namespace {
// How long after its load a page that never paints still holds others back.
constexpr qint64 kPaintGraceMs = 300;
}  // namespace

FirstPicture::FirstPicture(QWidget* view) : view_(view) {}

void FirstPicture::loaded()
{
    if (sinceLoad_.isValid() || !view_)
        return;  // only the first load counts
    sinceLoad_.start();
    // The engine draws into a widget of its own inside the view, created with the page.
    view_->installEventFilter(this);
    for (QWidget* child : view_->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool FirstPicture::shown() const
{
    return painted_ || (sinceLoad_.isValid() && sinceLoad_.elapsed() >= kPaintGraceMs);
}

bool FirstPicture::eventFilter(QObject* watched, QEvent* event)
{
    // Watched from the load on, until the first paint.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        stopWatching();
    }
    return QObject::eventFilter(watched, event);
}

void FirstPicture::stopWatching()
{
    if (!view_)
        return;
    view_->removeEventFilter(this);
    for (QWidget* child : view_->findChildren<QWidget*>())
        child->removeEventFilter(this);
}

}  // namespace page
