#pragma once

#include "chrome/StatusMonitors.h"
#include "command/CommandRouter.h"

#include <QObject>

class QLabel;

namespace frame {
class CMainFrame;
}
namespace settings {
class SettingsStore;
}

namespace chrome {

// The status bar's monitors: local IP address, receive speed, available memory and the
// number of page windows, each a pane of its own, with their three menu toggles. The frame's
// timer asks for an update pass every 1.5 seconds; each pane keeps its own pace.
class MonitorPanes : public QObject {
    Q_OBJECT
public:
    enum Pane { Ip, Speed, Memory, Count, PaneCount };

    MonitorPanes(frame::CMainFrame& frame, settings::SettingsStore& store, StatusMonitors::Sources sources = systemSources());

    // The machine's own files and interfaces, on a steady clock.
    static StatusMonitors::Sources systemSources();

    // One update pass of every pane.
    void update();
    QLabel* pane(Pane which) const { return panes_[which]; }
    const command::CommandTable& commands() const { return commands_; }

private:
    void show(Pane which, const std::optional<QString>& text);
    void showSwitchedPanes();

    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    StatusMonitors monitors_;
    QLabel* panes_[PaneCount] = {};
    command::CommandTable commands_;
};

}  // namespace chrome
