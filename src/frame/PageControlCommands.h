#pragma once

#include "command/CommandRouter.h"

#include <QColor>
#include <QObject>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class PageWindowList;

// The frame's commands over the page controls: auto refresh of the tab last right-clicked,
// the scroll speeds and the all-windows scrolling, the browse modes, and the background
// colours.
class PageControlCommands : public QObject {
    Q_OBJECT
public:
    PageControlCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store, ui::Prompter& prompter);

    void chooseBrowseMode(int mode);

private:
    // The colour dialog's choice: remembered, stored as BGColor and applied to the active window.
    void colorChosen(const QColor& color);

    CMainFrame& frame_;
    PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    command::CommandTable commands_;
    QColor lastColor_ = Qt::white;
};

}  // namespace frame
