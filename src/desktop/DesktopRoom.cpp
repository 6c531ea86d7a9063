/*
 * Builds the window's desktop parts and wires the tool bar's Mail and Edit drop-downs to the
 * outside programs. The constructor uses the caller's XdgTools when one is given, else its own.
 * One Applications built over those tools is shared by the outside programs and the utilities.
 */
#include "desktop/DesktopRoom.h"

#include "chrome/MainToolBar.h"
#include "command/CommandIds.h"
#include "desktop/Cleaning.h"
#include "desktop/DefaultBrowserCommand.h"
#include "desktop/OutsidePrograms.h"
#include "desktop/UtilityCommands.h"
#include "frame/CMainFrame.h"
#include "settings/SettingsStore.h"

#include <QMenu>

namespace desktop {

// tools_ binds before applications_ is built from it, so the members must stay declared in this
// order: ownTools_, then tools_, then applications_.
DesktopRoom::DesktopRoom(Services s, XdgTools* tools)
    : QObject(&s.frame),
      tools_(tools ? *tools : ownTools_),
      applications_(tools_),
      programs_(new OutsidePrograms(s.frame, s.pages, s.store.registry(), s.prompter, s.shell, applications_)),
      utilities_(new UtilityCommands(s.frame, s.store, s.prompter, s.shell, applications_)),
      cleaning_(new Cleaning(s.frame, s.prompter, s.profile))
{
    // No member keeps a pointer to this command.
    new DefaultBrowserCommand(s.frame, s.store, s.prompter, tools_);
}

DesktopRoom::~DesktopRoom() = default;

void DesktopRoom::fillToolBar(chrome::MainToolBar& toolBar)
{
    // The drop-downs may be filled after the outside programs are gone; the guard then turns each
    // callback into a no-op.
    QPointer<OutsidePrograms> programs(programs_);
    toolBar.setDropDown(cmd::Mail, [programs](QMenu& menu) {
        if (programs)
            programs->fillMailMenu(menu);
    });
    toolBar.setDropDown(cmd::EditPage, [programs](QMenu& menu) {
        if (programs)
            programs->fillEditorMenu(menu);
    });
}

}  // namespace desktop
