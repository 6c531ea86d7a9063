#pragma once

#include "desktop/Applications.h"
#include "desktop/XdgTools.h"

#include <QObject>

namespace chrome {
class MainToolBar;
}
namespace frame {
class CMainFrame;
}
namespace page {
class ProfileStores;
}
namespace platform {
class Shell;
}
namespace settings {
class SettingsStore;
}
namespace tools {
class ToolPages;
}
namespace ui {
class Prompter;
}

namespace desktop {

class Cleaning;
class OutsidePrograms;
class UtilityCommands;

// What Paravel does with the desktop around it: the outside programs (mail, contacts,
// editor, source), the external utilities, the default browser and the cleaning of browsing
// traces. Owned by the frame.
class DesktopRoom : public QObject {
    Q_OBJECT
public:
    struct Services {
        frame::CMainFrame& frame;
        settings::SettingsStore& store;
        ui::Prompter& prompter;
        platform::Shell& shell;
        tools::ToolPages& pages;
        page::ProfileStores* profile;  // null: pages shown without the engine
    };
    explicit DesktopRoom(Services services, XdgTools* tools = nullptr);
    ~DesktopRoom() override;

    // The Email and Edit buttons' drop-downs of the tool bar.
    void fillToolBar(chrome::MainToolBar& toolBar);

    UtilityCommands& utilities() const { return *utilities_; }
    OutsidePrograms& programs() const { return *programs_; }
    Cleaning& cleaning() const { return *cleaning_; }

private:
    XdgTools ownTools_;
    XdgTools& tools_;
    Applications applications_;
    OutsidePrograms* programs_;
    UtilityCommands* utilities_;
    Cleaning* cleaning_;
};

}  // namespace desktop
