#pragma once

#include "frame/TabRowLayout.h"

#include <QHash>
#include <QIcon>
#include <QTabBar>

class QStylePainter;

namespace frame {

class CChildFrame;

// The tab bar: one tab per page window, in tab order, its item data the window. The frame side
// does all insertion, deletion, text and image changes; the control handles the mouse: a
// click selects, a drag moves a tab to where it is dropped, and double, middle and
// Ctrl+right clicks and the right click menu are reported. With several rows (MultiLineTab)
// the tabs wrap at the bar's right edge instead of scrolling, and the bar is as high as its
// rows.
class CTabBarCtrl : public QTabBar {
    Q_OBJECT
public:
    static constexpr int kControlId = 59394;

    explicit CTabBarCtrl(QWidget* parent = nullptr);

    CChildFrame* windowAt(int index) const;
    int findWindow(const CChildFrame* window) const;  // -2 when it has no tab
    int insertWindowTab(int position, CChildFrame* window, const QString& text);
    void removeWindowTab(int index);
    // The tab's state image (-1: none). A tab without one shows its page's own icon, so that
    // a tab too narrow for any text still shows what it holds.
    void setImage(int index, int image);
    int image(int index) const;
    // The page's own icon (its favicon; a null icon: the generic page image).
    void setPageIcon(CChildFrame* window, const QIcon& icon);

    // Moves tab `from` to where tab `to` stands, as a drop does.
    void dropTab(int from, int to);

    // Tabs on rows of their own once they fill the bar, instead of one row that scrolls.
    void setMultiLine(bool on);
    bool multiLine() const { return multiLine_; }
    // Lays the tabs out on rows for the bar's width; the bar's height, and with it its band's,
    // follows the number of rows. True when that number changed.
    bool layoutRows();
    int rowCount() const { return multiLine_ ? rows_.rows() : 1; }

    // Where a tab is and which tab is at a point, on every row. (QTabBar's own know one row.)
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clickAction(int index, int actionSetting);  // which of AllowDBC (0), AllowMC (1), AllowRC (2)
    void menuRequested(int index, QPoint globalPos);
    void tabDropped();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void tabLayoutChange() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool onRows(int index) const { return multiLine_ && index >= 0 && index < int(rows_.places().size()); }
    void paintTab(QStylePainter& painter, int index) const;

    int dragSource_ = -1;
    QIcon shownIcon(const CChildFrame* window) const;

    QHash<const CChildFrame*, int> images_;  // by window, so that moves carry them along
    QHash<const CChildFrame*, QIcon> pageIcons_;
    bool multiLine_ = false;
    TabRowLayout rows_;
    int rowHeight_ = 0;
    int hover_ = -1;
};

}  // namespace frame
