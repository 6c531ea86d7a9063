#include "frame/CTabBarCtrl.h"

#include "frame/TabImages.h"

#include <QMouseEvent>

namespace frame {

CTabBarCtrl::CTabBarCtrl(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QString::number(kControlId));
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideRight);
    setIconSize(QSize(11, 9));
    // The right button is the tab menu's (at release); no bar menu of the band may open.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CChildFrame* CTabBarCtrl::windowAt(int index) const
{
    return index >= 0 && index < count() ? reinterpret_cast<CChildFrame*>(tabData(index).value<quintptr>()) : nullptr;
}

int CTabBarCtrl::findWindow(const CChildFrame* window) const
{
    for (int i = 0; i < count(); ++i) {
        if (windowAt(i) == window)
            return i;
    }
    return -2;
}

int CTabBarCtrl::insertWindowTab(int position, CChildFrame* window, const QString& text)
{
    const int index = insertTab(position, text);
    setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
    setImage(index, 0);
    return index;
}

void CTabBarCtrl::removeWindowTab(int index)
{
    images_.remove(windowAt(index));
    removeTab(index);
}

void CTabBarCtrl::setImage(int index, int image)
{
    CChildFrame* window = windowAt(index);
    if (!window)
        return;
    images_.insert(window, image);
    setTabIcon(index, tabImageIcon(image));
}

int CTabBarCtrl::image(int index) const
{
    return images_.value(windowAt(index), -1);
}

void CTabBarCtrl::dropTab(int from, int to)
{
    if (from < 0 || to < 0 || from == to || from >= count() || to >= count())
        return;
    moveTab(from, to);
    emit tabDropped();
}

void CTabBarCtrl::mousePressEvent(QMouseEvent* e)
{
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::MiddleButton) {
        if (index >= 0)
            emit clickAction(index, 1);
        return;
    }
    if (e->button() == Qt::LeftButton)
        dragSource_ = index;
    if (e->button() == Qt::RightButton)
        return;  // acted on at release
    QTabBar::mousePressEvent(e);
}

void CTabBarCtrl::mouseMoveEvent(QMouseEvent* e)
{
    if (dragSource_ >= 0) {
        const int over = tabAt(e->position().toPoint());
        setCursor(over >= 0 && over != dragSource_ ? Qt::DragMoveCursor : Qt::ArrowCursor);
    }
    QTabBar::mouseMoveEvent(e);
}

void CTabBarCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && dragSource_ >= 0) {
        const int source = dragSource_;
        dragSource_ = -1;
        unsetCursor();
        QTabBar::mouseReleaseEvent(e);
        if (index >= 0 && index != source)
            dropTab(source, index);
        return;
    }
    if (e->button() == Qt::RightButton) {
        if (index < 0)
            return;
        if (e->modifiers() & Qt::ControlModifier)
            emit clickAction(index, 2);
        else
            emit menuRequested(index, e->globalPosition().toPoint());
        return;
    }
    QTabBar::mouseReleaseEvent(e);
}

void CTabBarCtrl::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && index >= 0)
        emit clickAction(index, 0);
}

}  // namespace frame
