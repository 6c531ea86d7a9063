#pragma once

#include "command/CommandRouter.h"
#include "explorer/ExplorerPane.h"

#include <QObject>

namespace frame {
class CMainFrame;
}
namespace settings {
class SettingsStore;
}

namespace explorer {

class ExplorerBar;

// The five pane commands of the explorer bar with their check marks ("F&older" is off while
// `Secure` is on), the pane of the last run brought back at the end of start-up, and the
// bar's record written when the frame closes.
class ExplorerCommands : public QObject {
    Q_OBJECT
public:
    ExplorerCommands(frame::CMainFrame& frame, settings::SettingsStore& store, PaneFactory panes);

    ExplorerBar& bar() const { return *bar_; }
    const command::CommandTable& commands() const { return commands_; }

private:
    void restore();

    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    ExplorerBar* bar_;
    command::CommandTable commands_;
};

}  // namespace explorer
