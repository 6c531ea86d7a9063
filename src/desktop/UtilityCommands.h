#pragma once

#include "command/CommandRouter.h"

#include <QObject>

namespace frame {
class CMainFrame;
}
namespace platform {
class Shell;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace desktop {

class Applications;

// The external utilities: Tools > External Utilities with its manager, the external tool
// bar's buttons, running one, starting those marked to start with the program and asking
// those marked to close with it at exit.
class UtilityCommands : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirst = 3328;  // run utility (id - 3328)
    static constexpr int kLast = 3568;

    UtilityCommands(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                    platform::Shell& shell, Applications& applications);

    // The menu items from the third on and the tool bar's buttons, made anew from the list.
    void rebuild();
    // Runs the utility at `index` from the menu or the bar; a refusal is told.
    void run(int index);
    // Starts the utility at `index` as one marked to start with the program: silent on
    // failure, and remembers the process to ask it to close at exit.
    void startWithProgram(size_t index);
    // At exit: asks each utility marked to close with the program, that the program started
    // and that still runs as that same process, to close.
    void closeAtExit();
    void manage();

private:
    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    platform::Shell& shell_;
    Applications& applications_;
    command::CommandTable commands_;
};

}  // namespace desktop
