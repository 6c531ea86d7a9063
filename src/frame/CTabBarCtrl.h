#pragma once

#include <QHash>
#include <QTabBar>

namespace frame {

class CChildFrame;

// The tab bar: one tab per page window, in tab order, its item data the window. The frame side
// does all insertion, deletion, text and image changes; the control handles the mouse: a
// click selects, a drag moves a tab to where it is dropped, and double, middle and
// Ctrl+right clicks and the right click menu are reported.
class CTabBarCtrl : public QTabBar {
    Q_OBJECT
public:
    static constexpr int kControlId = 59394;

    explicit CTabBarCtrl(QWidget* parent = nullptr);

    CChildFrame* windowAt(int index) const;
    int findWindow(const CChildFrame* window) const;  // -2 when it has no tab
    int insertWindowTab(int position, CChildFrame* window, const QString& text);
    void removeWindowTab(int index);
    void setImage(int index, int image);
    int image(int index) const;

    // Moves tab `from` to where tab `to` stands, as a drop does.
    void dropTab(int from, int to);

signals:
    void clickAction(int index, int actionSetting);  // which of AllowDBC (0), AllowMC (1), AllowRC (2)
    void menuRequested(int index, QPoint globalPos);
    void tabDropped();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int dragSource_ = -1;
    QHash<const CChildFrame*, int> images_;  // by window, so that moves carry them along
};

}  // namespace frame
