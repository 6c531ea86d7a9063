#pragma once

#include "chrome/ToolBarImages.h"
#include "command/CommandRouter.h"

#include <QMap>
#include <QObject>

#include <functional>

class QMenu;
class QToolBar;
class QToolButton;

namespace frame {
class CMainFrame;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace chrome {

// The main tool bar: the buttons of the 44-row table in the stored order, with the pictures
// of the strips, labels as `TextLabel` says, and the drop-down menus; rebuilt when its three
// options change and after "Customize Toolbar".
class MainToolBar : public QObject {
    Q_OBJECT
public:
    MainToolBar(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter);

    // Empties the bar and fills it again; `reloadImages` reads the strips anew first.
    void build(bool reloadImages);
    QToolBar* bar() const;
    const ToolBarImages& images() const { return images_; }
    // The button of a command on the bar, or nullptr.
    QToolButton* button(int command) const;
    // The "Customize Toolbar" dialog; rebuilds the bar after OK.
    void customize();
    // A drop-down of its own for a button (the mail programs, the editors), filled each time
    // it opens; the bar is rebuilt with it.
    void setDropDown(int command, std::function<void(QMenu&)> fill);

private:
    // The menu a drop-down button shows: one a room below handed to the frame, the menu bar's
    // menu of that title, or one set here.
    QMenu* dropDownMenu(int command);
    QString bitmapsDir() const;
    QMenu* ownDropDown(int command);
    void attachMenu(QToolButton* button, QMenu* menu);
    // Drops the command's menu down from its button, or at the mouse when the bar lacks it.
    void popUpMenuOf(int command);

    frame::CMainFrame& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    ToolBarImages images_;
    command::CommandTable commands_;
    QList<QMenu*> ownMenus_;
    QMap<int, std::function<void(QMenu&)>> fillers_;
};

}  // namespace chrome
