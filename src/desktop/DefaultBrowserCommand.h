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
// one before in `oldshell`; No puts that one back; Cancel does nothing.
class DefaultBrowserCommand : public QObject {
    Q_OBJECT
public:
    DefaultBrowserCommand(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                          XdgTools& tools);
    void run();

private:
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    XdgTools& tools_;
    command::CommandTable commands_;
};

}  // namespace desktop
