#include "desktop/DefaultBrowserCommand.h"

#include "command/CommandIds.h"
#include "desktop/DefaultBrowser.h"
#include "desktop/DesktopTexts.h"
#include "frame/CMainFrame.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

namespace desktop {

DefaultBrowserCommand::DefaultBrowserCommand(frame::CMainFrame& frame, settings::SettingsStore& store,
                                             ui::Prompter& prompter, XdgTools& tools)
    : QObject(&frame), store_(store), prompter_(prompter), tools_(tools)
{
    commands_.add({{cmd::DefaultBrowser, [this] { run(); }, {}}});
    frame.addCommandTable(&commands_);
}

void DefaultBrowserCommand::run()
{
    const auto answer = prompter_.askYesNoCancel(desktopText(kDefaultBrowserQuestion));
    if (!answer)
        return;
    DefaultBrowser browser(tools_, store_.paths().programDir, QCoreApplication::applicationFilePath());
    const QString remembered = store_.values().oldshell;
    if (!*answer) {
        browser.restore(remembered);
        return;
    }
    const QString previous = browser.makeDefault(remembered);
    if (previous != remembered) {
        store_.set(&settings::Settings::oldshell, previous);
        store_.writeKey(&settings::Settings::oldshell);  // at once: a crash must not lose it
    }
}

}  // namespace desktop
