#pragma once

#include "command/CommandRouter.h"

#include <QObject>

namespace frame {
class CMainFrame;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace desktop {

class XdgTools;

// "Set as Default Browser...": Yes makes Paravel the desktop's default browser and keeps the
// one before in `oldshell`; No puts that one back; Cancel does nothing. The desktop's tools
// run on a worker thread (they take seconds): the window goes on meanwhile, the status bar
// says that it is working and then how it ended, and the command waits until it is done.
class DefaultBrowserCommand : public QObject {
    Q_OBJECT
public:
    DefaultBrowserCommand(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                          XdgTools& tools);
    void run();
    // The desktop's tools are still at work.
    bool busy() const { return busy_; }

private:
    void finished(bool makeDefault, bool ok, const QString& previous);

    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    XdgTools& tools_;
    command::CommandTable commands_;
    bool busy_ = false;
};

}  // namespace desktop
