#pragma once

#include "command/CommandRouter.h"
#include "settings/Settings.h"

#include <QObject>

class QMenu;

namespace settings {
class SettingsStore;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class PageWindowList;

// The window commands of the frame and the tab menu: new windows, closing, undo close,
// previous and next, lock, protect, sticky names, the new-window toggles, the Window menu's
// list of windows and the history drop-downs of Back and Forward.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    WindowCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store);

    void showTabMenu(int index, QPoint at);

signals:
    // The tab menu of `window` is filled and about to open: other rooms fill their pop-ups.
    void tabMenuFilled(QMenu* menu, frame::CChildFrame* window);

private:
    void registerCommands();
    void toggleSetting(bool settings::Settings::*member);
    void attachHistoryMenus();
    void rebuildWindowList(QMenu* menu);

    CMainFrame& frame_;
    PageWindowList& pages_;
    settings::SettingsStore& store_;
    command::CommandTable commands_;
};

}  // namespace frame
