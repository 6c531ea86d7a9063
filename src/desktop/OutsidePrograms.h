#pragma once

#include "command/CommandRouter.h"
#include "desktop/Applications.h"

#include <QObject>

class QMenu;

namespace frame {
class CMainFrame;
}
namespace platform {
class Registry;
class Shell;
}
namespace tools {
class ToolPages;
}
namespace ui {
class Prompter;
}

namespace desktop {

// The commands that hand work to the desktop's programs: the mail program (the handler of
// mailto: addresses), the contacts program, the chosen HTML editor for the active page, the
// page's source in a page window of its own; the synchronisation manager has no counterpart
// on this desktop and stays disabled.
class OutsidePrograms : public QObject {
    Q_OBJECT
public:
    OutsidePrograms(frame::CMainFrame& frame, tools::ToolPages& pages, platform::Registry& registry,
                    ui::Prompter& prompter, platform::Shell& shell, Applications& applications);

    static constexpr const char* kOwnEntry = "paravel.desktop";
    // Where the chosen editor's desktop entry id is kept (current user).
    static constexpr const char* kEditorKey = "Software\\Paravel\\Desktop";
    static constexpr const char* kEditorValue = "HtmlEditor";

    // The tool bar's drop-downs: the mail programs and the editors the desktop lists.
    void fillMailMenu(QMenu& menu);
    void fillEditorMenu(QMenu& menu);

    void startMail(const std::optional<DesktopEntry>& entry);
    void startAddressBook();
    // Opens the active page in the chosen editor; without one, shows the page's source.
    void editPage();
    void chooseEditor(const QString& id);
    QString chosenEditor() const;
    void viewSource();

private:
    bool start(const DesktopEntry& entry, const QList<QUrl>& targets);
    void editWith(const DesktopEntry& editor, const QString& address);

    frame::CMainFrame& frame_;
    tools::ToolPages& pages_;
    platform::Registry& registry_;
    ui::Prompter& prompter_;
    platform::Shell& shell_;
    Applications& applications_;
    command::CommandTable commands_;
};

}  // namespace desktop
