#pragma once

#include "page/PageControlRules.h"
#include "filter/PopupRules.h"
#include "page/ViewHosts.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class QMouseEvent;
class QWidget;

namespace page {

class CParavelView;

// The presses of the mouse inside one page: when the last left and right presses were, the
// element under the left one, the credit of one window per click, and the mouse gestures of
// the right button.
class PagePresses : public QObject {
    Q_OBJECT
public:
    PagePresses(CParavelView& view, const ViewHosts& hosts);

    // A left or right button press inside the page, on the host's clock.
    void record(Qt::MouseButton button, QPoint at);
    // A mouse event of the page; true when it was used up by a gesture.
    bool onMouse(QMouseEvent* event, QWidget* target);

    // Seconds since the last left press, if there is one.
    std::optional<double> sinceLeftPress() const;
    void forgetLeftPress() { leftPressAt_.reset(); }
    // Whether a window the page asks for now follows a click of the user's (each click
    // counts for one window).
    bool takeClick();
    // What the automatic pop-up filter knows of the presses.
    filter::AutoFilterInput autoFilterInput() const;
    void clearLeftClick() { leftClick_ = false; }
    // The tag name of the element under the last left press.
    QString pressTag() const { return pressTag_; }

private:
    void runGesture(const QString& gesture);

    CParavelView& view_;
    ViewHosts hosts_;
    GestureRecognizer gestures_;
    bool tracking_ = false;
    bool replaying_ = false;
    bool leftClick_ = false;
    bool rightClick_ = false;
    std::optional<double> leftPressAt_, rightPressAt_;
    std::optional<double> creditedPress_;
    QString pressTag_;
};

}  // namespace page
