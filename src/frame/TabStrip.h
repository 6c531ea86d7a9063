#pragma once

#include "page/TabSink.h"

#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class CTabBarCtrl;

// The tab strip of the page windows: where a new tab goes, the tab texts, images and style,
// the relayout of fixed-width tabs and rows, the click actions and the tab the menu is for.
class TabStrip : public QObject, public page::TabSink {
    Q_OBJECT
public:
    TabStrip(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter);

    CTabBarCtrl* bar() const { return tabs_; }
    int count() const;
    // Tabs given out so far, closed ones included.
    int tabsAdded() const { return tabsAdded_; }
    QList<CChildFrame*> windowsInOrder() const;
    int rightClickedTab() const { return menuTab_; }
    void setRightClickedTab(int index) { menuTab_ = index; }

    // Gives the window its tab; `toFront` selects it, else the selection stays put.
    void insert(CChildFrame* window, bool toFront);
    // Takes the window's tab away; its former index, or -1.
    int remove(CChildFrame* window);
    // Selects the window's tab without asking the window to activate again.
    void showSelected(CChildFrame* window);
    void selectTab(int index);

    // Closing a window from a click action; set by the page-window list.
    void setCloser(std::function<void(CChildFrame*)> close) { close_ = std::move(close); }
    void runClickAction(int index, int code);
    void toggleLock(CChildFrame* window);
    // The window's tab shows `image` (a page not loading shows its lock or protection).
    void setTabImage(CChildFrame* window, int image);
    void stopWindow(CChildFrame* window);
    void editStickyName(CChildFrame* window);
    void relayout(bool width);
    void applyStyle();

    // The frame's messages about tabs; false when not one of them.
    bool handleFrameMessage(int message, const QVariant& param);

    // The frame icon's loading animation.
    void advanceIconAnimation();
    void resetIcon();

    // page::TabSink
    void windowTextChanged(page::CParavelView& view) override;
    void tabImageChanged(page::CParavelView& view, int image) override;
    void pagesChanged() override;
    void windowTextChanged(CChildFrame* window);
    void tabImageChanged(CChildFrame* window, int image);

private:
    // A window selected on its tab comes in front; a protected one once its question is due.
    void syncSelection();
    void setCurrentQuietly(int index);

    CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    CTabBarCtrl* tabs_;
    std::function<void(CChildFrame*)> close_;
    int tabsAdded_ = 0;
    int menuTab_ = -1;
    int animationFrame_ = 0;
    bool inTabSync_ = false;
};

}  // namespace frame
