/*
 * Tab bar in which each tab stands for one page window. The window's pointer is stored in the tab
 * data, and two maps keyed by window hold its state image and page icon. When multi-line is on,
 * the bar replaces QTabBar's geometry, painting, hit testing, tooltips, hover and mouse selection
 * with a TabRowLayout that wraps the tab widths at the bar's width. Mouse gestures are reported as
 * signals: clickAction with 0 for a double-click, 1 for a middle press and 2 for a Ctrl+right
 * release, menuRequested for a plain right release, and tabDropped after a drag moves a tab.
 */
#include "frame/CTabBarCtrl.h"

#include "frame/TabImages.h"

#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolTip>

namespace frame {

namespace {
constexpr int kLabelMargin = 4;  // between a tab's edge, its icon and its text
}  // namespace

CTabBarCtrl::CTabBarCtrl(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QString::number(kControlId));
    setFocusPolicy(Qt::NoFocus);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideRight);
    setIconSize(QSize(16, 16));  // a page's icon; the state images (11 x 9) are drawn at their size
    // The right button is the tab menu's (at release); no bar menu of the band may open.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CChildFrame* CTabBarCtrl::windowAt(int index) const
{
    // An out-of-range index gives nullptr, so image() and shownIcon() fall back to their defaults
    // for it.
    return index >= 0 && index < count() ? reinterpret_cast<CChildFrame*>(tabData(index).value<quintptr>()) : nullptr;
}

int CTabBarCtrl::findWindow(const CChildFrame* window) const
{
    for (int i = 0; i < count(); ++i) {
        if (windowAt(i) == window)
            return i;
    }
    // Callers only test for a negative result.
    return -2;
}

int CTabBarCtrl::insertWindowTab(int position, CChildFrame* window, const QString& text)
{
    const int index = insertTab(position, text);
    setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
    // Every new tab starts with state image 0, which is shown instead of any page icon until the
    // image is changed.
    setImage(index, 0);
    return index;
}

void CTabBarCtrl::removeWindowTab(int index)
{
    // The map entries are removed before removeTab, because once the tab is removed the index
    // names a different tab.
    images_.remove(windowAt(index));
    pageIcons_.remove(windowAt(index));
    removeTab(index);
}

void CTabBarCtrl::setImage(int index, int image)
{
    CChildFrame* window = windowAt(index);
    if (!window)
        return;
    images_.insert(window, image);
    setTabIcon(index, shownIcon(window));
}

void CTabBarCtrl::setPageIcon(CChildFrame* window, const QIcon& icon)
{
    const int index = findWindow(window);
    if (index < 0)
        return;  // a window on its way out
    pageIcons_.insert(window, icon);
    setTabIcon(index, shownIcon(window));
}

QIcon CTabBarCtrl::shownIcon(const CChildFrame* window) const
{
    // A state image of 0 or more wins; with none (-1), the page's icon is shown, or the generic
    // icon while the window has none.
    const int image = images_.value(window, -1);
    if (image >= 0)
        return tabImageIcon(image);
    const QIcon page = pageIcons_.value(window);
    return page.isNull() ? genericPageIcon() : page;
}

int CTabBarCtrl::image(int index) const
{
    return images_.value(windowAt(index), -1);
}

void CTabBarCtrl::dropTab(int from, int to)
{
    // Moves that are out of range or onto the same tab are ignored, and no tabDropped is emitted
    // for them.
    if (from < 0 || to < 0 || from == to || from >= count() || to >= count())
        return;
    moveTab(from, to);
    emit tabDropped();
}

// ---- rows ------------------------------------------------------------------------------------

void CTabBarCtrl::setMultiLine(bool on)
{
    if (multiLine_ == on)
        return;
    multiLine_ = on;
    // Rows replace scrolling: scroll buttons are only used on a single line.
    setUsesScrollButtons(!on);
    // On rows the bar takes the band's whole width, so that the rows break at its edge.
    setSizePolicy(on ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The hover index belongs to the old layout, so it is cleared.
    hover_ = -1;
    layoutRows();
    updateGeometry();
    update();
}

// Returns true only when the number of rows changed; on a single line it does nothing and returns
// false.
bool CTabBarCtrl::layoutRows()
{
    if (!multiLine_)
        return false;
    std::vector<int> widths;
    int height = 0;
    for (int i = 0; i < count(); ++i) {
        const QSize hint = tabSizeHint(i);
        widths.push_back(hint.width());
        height = std::max(height, hint.height());
    }
    const int rowsBefore = rows_.rows();
    const int heightBefore = rowHeight_;
    rows_ = TabRowLayout(widths, width(), !documentMode());
    // Every row uses the tallest tab's height.
    rowHeight_ = height;
    const bool rowsChanged = rows_.rows() != rowsBefore;
    if (rowsChanged || rowHeight_ != heightBefore)
        updateGeometry();
    update();
    return rowsChanged;
}

QRect CTabBarCtrl::tabRect(int index) const
{
    if (!onRows(index))
        return QTabBar::tabRect(index);
    const TabRowLayout::Place& p = rows_.places()[size_t(index)];
    return QRect(p.x, p.row * rowHeight_, p.width, rowHeight_);
}

int CTabBarCtrl::tabAt(const QPoint& pos) const
{
    if (!multiLine_)
        return QTabBar::tabAt(pos);
    if (rowHeight_ <= 0 || pos.y() < 0)
        return -1;
    // The row is y divided by the row height. For example, with 24 px rows, y = 50 is row 2. An
    // index at or past count() gives -1.
    const int index = rows_.tabAt(pos.x(), pos.y() / rowHeight_);
    return index < count() ? index : -1;
}

QSize CTabBarCtrl::sizeHint() const
{
    if (!multiLine_ || count() == 0)
        return QTabBar::sizeHint();
    int widest = 0;
    for (const TabRowLayout::Place& p : rows_.places())
        widest = std::max(widest, p.width);
    // The bar is as wide as its widest tab, and its height is the band height for the current
    // number of rows.
    return QSize(widest, tabBandHeight(rows_.rows(), rowHeight_, documentMode()));
}

QSize CTabBarCtrl::minimumSizeHint() const
{
    if (!multiLine_ || count() == 0)
        return QTabBar::minimumSizeHint();
    return QSize(0, sizeHint().height());  // the rows break wherever the bar ends
}

void CTabBarCtrl::resizeEvent(QResizeEvent* e)
{
    QTabBar::resizeEvent(e);
    // Rows are laid out again on every resize and tab change, since both the bar's width and the
    // tab widths decide where the rows break.
    layoutRows();
}

void CTabBarCtrl::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    layoutRows();
}

void CTabBarCtrl::paintEvent(QPaintEvent* e)
{
    if (!multiLine_) {
        QTabBar::paintEvent(e);
        return;
    }
    QStylePainter painter(this);
    const int selected = currentIndex();
    // Unselected tabs are drawn first, so the selected tab's shape overlaps its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != selected)
            paintTab(painter, i);
    }
    if (selected >= 0)
        paintTab(painter, selected);  // last, over its neighbours
}

void CTabBarCtrl::paintTab(QStylePainter& painter, int index) const
{
    if (!onRows(index))
        return;
    QStyleOptionTab opt;
    initStyleOption(&opt, index);
    opt.rect = tabRect(index);
    const auto& places = rows_.places();
    const int row = places[size_t(index)].row;
    opt.row = row;
    // The style position follows the tab's row: for example, a tab alone on its row is drawn as
    // OnlyOneTab.
    const bool first = index == 0 || places[size_t(index - 1)].row != row;
    const bool last = size_t(index + 1) == places.size() || places[size_t(index + 1)].row != row;
    opt.position = first && last ? QStyleOptionTab::OnlyOneTab
                   : first       ? QStyleOptionTab::Beginning
                   : last        ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
    opt.state.setFlag(QStyle::State_MouseOver, index == hover_);
    painter.drawControl(QStyle::CE_TabBarTabShape, opt);

    // The label: the icon, then as much of the text as the tab's width holds. A tab too
    // narrow for a few letters shows its icon alone, in its middle.
    const QRect inside = opt.rect.adjusted(kLabelMargin, 0, -kLabelMargin, 0);
    const QPixmap icon = opt.icon.pixmap(iconSize(), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QSize iconSize = icon.deviceIndependentSize().toSize();
    // Worked example: a 100 px tab has 92 px inside its margins; a 16 px icon plus its margin
    // leaves 72 px for the text. With a 7 px average character, at least 21 px are needed, so the
    // text is drawn.
    const int textWidth = inside.width() - (icon.isNull() ? 0 : iconSize.width() + kLabelMargin);
    const bool textFits = !tabText(index).isEmpty() && textWidth >= 3 * fontMetrics().averageCharWidth();
    if (!icon.isNull()) {
        const int x = textFits ? inside.left() : inside.center().x() - iconSize.width() / 2 + 1;
        painter.drawPixmap(QPoint(x, inside.center().y() - iconSize.height() / 2 + 1), icon);
    }
    if (textFits) {
        // The text box is aligned to the right edge of the inside area, so it begins just after
        // the icon and its margin.
        const QRect textRect(inside.right() - textWidth + 1, inside.top(), textWidth, inside.height());
        const QString text = fontMetrics().elidedText(tabText(index), elideMode(), textWidth, Qt::TextShowMnemonic);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt.palette,
                             isEnabled(), text, QPalette::WindowText);
    }
}

bool CTabBarCtrl::event(QEvent* e)
{
    // Only on rows does the bar take over tooltips and hover, because QTabBar's hit test does not
    // know the row layout.
    if (multiLine_) {
        switch (e->type()) {
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(e);
            const int index = tabAt(help->pos());
            if (index >= 0 && !tabToolTip(index).isEmpty())
                QToolTip::showText(help->globalPos(), tabToolTip(index), this, tabRect(index));
            else
                QToolTip::hideText();
            return true;
        }
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave: {
            const int over = e->type() == QEvent::HoverLeave
                                 ? -1
                                 : tabAt(static_cast<QHoverEvent*>(e)->position().toPoint());
            if (over != hover_) {
                hover_ = over;
                update();
            }
            return true;
        }
        default:
            break;
        }
    }
    return QTabBar::event(e);
}

// ---- the mouse -------------------------------------------------------------------------------
// On rows the control's own press, move and release handling would hit-test one row; the
// selection is made here instead.

void CTabBarCtrl::mousePressEvent(QMouseEvent* e)
{
    // A middle press acts at once, on press, and starts no drag or selection.
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::MiddleButton) {
        if (index >= 0)
            emit clickAction(index, 1);
        return;
    }
    // A left press records the drag source even over empty space (-1), which means no drag.
    if (e->button() == Qt::LeftButton)
        dragSource_ = index;
    if (e->button() == Qt::RightButton)
        return;  // acted on at release
    if (!multiLine_)
        QTabBar::mousePressEvent(e);
    else if (e->button() == Qt::LeftButton && index >= 0)
        setCurrentIndex(index);
}

void CTabBarCtrl::mouseMoveEvent(QMouseEvent* e)
{
    if (dragSource_ >= 0) {
        const int over = tabAt(e->position().toPoint());
        // The cursor only shows a move while the pointer is over a different tab.
        setCursor(over >= 0 && over != dragSource_ ? Qt::DragMoveCursor : Qt::ArrowCursor);
    }
    if (!multiLine_)
        QTabBar::mouseMoveEvent(e);
}

void CTabBarCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && dragSource_ >= 0) {
        const int source = dragSource_;
        dragSource_ = -1;
        unsetCursor();
        // On a single line QTabBar still gets the release, so its own press and release pair
        // completes.
        if (!multiLine_)
            QTabBar::mouseReleaseEvent(e);
        if (index >= 0 && index != source)
            dropTab(source, index);
        return;
    }
    if (e->button() == Qt::RightButton) {
        if (index < 0)
            return;
        // A right release over no tab does nothing; with Ctrl held it is a click action, otherwise
        // it opens the tab menu at the pointer.
        if (e->modifiers() & Qt::ControlModifier)
            emit clickAction(index, 2);
        else
            emit menuRequested(index, e->globalPosition().toPoint());
        return;
    }
    if (!multiLine_)
        QTabBar::mouseReleaseEvent(e);
}

void CTabBarCtrl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only a left double-click on a tab counts; QTabBar's own double-click handling is not called.
    const int index = tabAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && index >= 0)
        emit clickAction(index, 0);
}

}  // namespace frame
