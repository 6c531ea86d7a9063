#pragma once

#include "command/CommandRouter.h"
#include "settings/Settings.h"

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

namespace options {

// "Paravel Options...": shows the sheet over a copy of the settings and, after OK, takes the
// values back, does at once what cannot wait and marks the settings for the idle save.
class OptionsCommand : public QObject {
    Q_OBJECT
public:
    OptionsCommand(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter);

    void run();
    // What OK does with the sheet's values: `downloadTool` 0 for none, N for the N-th tool;
    // `typedUrls` what is left of the address box's list.
    void apply(const settings::Settings& edited, int downloadTool, const QStringList& typedUrls);

private:
    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    command::CommandTable commands_;
};

}  // namespace options
