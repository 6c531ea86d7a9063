#pragma once

#include "command/CommandRouter.h"

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CMainFrame;

// The frame's own commands: exit, full screen, the boss key, the pending-open list, window
// arrangement, the bands and system buttons, the status-text switch and About.
std::vector<command::Command> frameCommands(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter);

}  // namespace frame
