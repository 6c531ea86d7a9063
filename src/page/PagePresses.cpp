/*
 * Watches mouse events inside one page and keeps the times of the last left and right presses and
 * the tag under the left one. It turns right-button drags into gestures when mouse gestures are
 * on. The pop-up side reads these times: takeClick credits at most one window to each recent
 * press, and autoFilterInput hands the times, flags and tag to the automatic filter. Every time is
 * read from the services' clock, so the differences are in its seconds.
 */
#include "page/PagePresses.h"

#include "command/CommandIds.h"
#include "page/CParavelView.h"
#include "page/PageServices.h"
#include "page/WindowHost.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace page {

// Parented to the view, so Qt deletes it with the view.
PagePresses::PagePresses(CParavelView& view, const ViewHosts& hosts) : QObject(&view), view_(view), hosts_(hosts) {}

void PagePresses::record(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton) {
        leftPressAt_ = hosts_.services.now();
        // The two click flags exclude each other: whichever button was pressed last is the only
        // one set.
        leftClick_ = true;
        rightClick_ = false;
        // The element under the press, asked now so that the answer is there when a page
        // asks for a window a moment later. The document counts in CSS pixels: a zoomed
        // page has fewer of them than the widget has pixels.
        pressTag_.clear();
        CWebBrowser2* browser = view_.browser();
        // A zoom factor of zero or less counts as 1, so the division cannot fail. For example, a
        // press at widget x 300 with zoom 1.5 asks for CSS x 200.
        const double zoom = browser->zoomFactor() > 0 ? browser->zoomFactor() : 1.0;
        browser->runScript(QStringLiteral("(function(){var e=document.elementFromPoint(%1,%2);return e?e.tagName:'';})()")
                               .arg(at.x() / zoom)
                               .arg(at.y() / zoom),
                           [self = QPointer<PagePresses>(this)](const QVariant& tag) {
                               // The script answers later; the guard drops the answer if this
                               // object was deleted meanwhile.
                               if (self)
                                   self->pressTag_ = tag.toString();
                           });
    } else if (button == Qt::RightButton) {
        rightPressAt_ = hosts_.services.now();
        rightClick_ = true;
        leftClick_ = false;
    }
}

bool PagePresses::onMouse(QMouseEvent* e, QWidget* target)
{
    // The replayed press and release below are sent synchronously while this is set, so they pass
    // through without recording a press or starting a new gesture.
    if (replaying_)
        return false;
    const QPoint at = e->position().toPoint();
    if (e->type() == QEvent::MouseButtonPress) {
        record(e->button(), at);
        // The right press itself is swallowed here and, if no gesture comes of it, replayed on
        // release.
        if (e->button() == Qt::RightButton && hosts_.store.values().mouseGestures) {
            tracking_ = true;
            gestures_.start(at.x(), at.y());
            return true;  // the page sees it only if no gesture comes of it
        }
        return false;
    }
    // Without tracking, moves and releases belong to the page.
    if (!tracking_)
        return false;
    if (e->type() == QEvent::MouseMove) {
        // Moves with other buttons or with modifiers are still swallowed, but they add nothing to
        // the gesture.
        if (e->buttons() == Qt::RightButton && e->modifiers() == Qt::NoModifier)
            gestures_.move(at.x(), at.y());
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::RightButton) {
        tracking_ = false;
        const QString gesture = gestures_.finish();
        if (gesture.isEmpty() && target) {
            // A plain right click: the page gets its click, so that its own menu appears.
            replaying_ = true;
            QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->globalPosition(), Qt::RightButton,
                              Qt::RightButton, e->modifiers());
            QCoreApplication::sendEvent(target, &press);
            // The release carries no buttons still held, as a real release would.
            QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->globalPosition(), Qt::RightButton,
                                Qt::NoButton, e->modifiers());
            QCoreApplication::sendEvent(target, &release);
            replaying_ = false;
        } else {
            runGesture(gesture);
        }
        return true;
    }
    return false;
}

void PagePresses::runGesture(const QString& gesture)
{
    CWebBrowser2* browser = view_.browser();
    switch (gestureAction(gesture)) {
    case GestureAction::NewWindow: {
        const int choice = hosts_.store.values().newWindow2;
        const int ids[] = {cmd::NewBlank, cmd::NewHome, cmd::NewCurrent};
        // NewWindow2 picks blank, home or current page by index 0 to 2; any other value posts
        // nothing.
        if (choice >= 0 && choice <= 2)
            hosts_.windows.postCommand(ids[choice]);
        break;
    }
    case GestureAction::Back: browser->goBack(); break;
    case GestureAction::Forward: browser->goForward(); break;
    case GestureAction::RefreshCompletely: browser->refresh(CWebBrowser2::Refresh::Completely); break;
    case GestureAction::Close: hosts_.windows.postCommand(cmd::Close); break;
    case GestureAction::PreviousWindow: hosts_.windows.postCommand(cmd::PreviousWindow); break;
    case GestureAction::NextWindow: hosts_.windows.postCommand(cmd::NextWindow); break;
    case GestureAction::None: break;
    }
}

std::optional<double> PagePresses::sinceLeftPress() const
{
    return leftPressAt_ ? std::optional<double>(hosts_.services.now() - *leftPressAt_) : std::nullopt;
}

bool PagePresses::takeClick()
{
    // The later of the two presses is the one credited. For example, left at 10.0, right at 10.4
    // and now 10.9 picks 10.4, which is 0.5 s old, so the first call is true and a second is
    // false.
    std::optional<double> press = leftPressAt_;
    if (rightPressAt_ && (!press || *rightPressAt_ > *press))
        press = rightPressAt_;
    if (!press || hosts_.services.now() - *press > 1.0 || (creditedPress_ && *creditedPress_ == *press))
        return false;
    creditedPress_ = press;
    return true;
}

filter::AutoFilterInput PagePresses::autoFilterInput() const
{
    filter::AutoFilterInput in;
    // sinceRight stays empty when no right press happened; sinceLeft follows the same rule through
    // sinceLeftPress.
    in.leftClick = leftClick_;
    in.rightClick = rightClick_;
    in.sinceLeft = sinceLeftPress();
    if (rightPressAt_)
        in.sinceRight = hosts_.services.now() - *rightPressAt_;
    in.tagUnderLeftPress = pressTag_;
    return in;
}

}  // namespace page
