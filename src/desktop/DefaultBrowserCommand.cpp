/*
 * Ties the DefaultBrowser command to the desktop-integration work. run() asks Yes/No/Cancel, sets
 * busy_, shows a status message and a busy cursor, then hands the work to tools::offThread.
 * finished() clears busy_ and the cursor, stores the previous browser in the `oldshell` setting
 * and reports the outcome.
 */
#include "desktop/DefaultBrowserCommand.h"

#include "command/CommandIds.h"
#include "desktop/DefaultBrowser.h"
#include "desktop/DesktopTexts.h"
#include "frame/CMainFrame.h"
#include "settings/SettingsStore.h"
#include "tools/FileWork.h"
#include "ui/Prompter.h"

#include <QGuiApplication>
#include <QStatusBar>

namespace desktop {

DefaultBrowserCommand::DefaultBrowserCommand(frame::CMainFrame& frame, settings::SettingsStore& store,
                                             ui::Prompter& prompter, XdgTools& tools)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter), tools_(tools)
{
    // The command's state is rebuilt from busy_, and run() also returns at once while busy.
    commands_.add({{cmd::DefaultBrowser, [this] { run(); }, [this] { return command::CommandState{!busy_, false}; }}});
    frame.addCommandTable(&commands_);
}

void DefaultBrowserCommand::run()
{
    if (busy_)
        return;
    const auto answer = prompter_.askYesNoCancel(desktopText(kDefaultBrowserQuestion));
    // An empty answer is Cancel; otherwise true means make default and false means restore.
    if (!answer)
        return;
    struct Outcome {
        bool ok = false;
        QString previous;
    };
    // Everything the worker needs is copied here, and XdgTools is passed as a pointer. The lambda
    // then reaches neither `this` nor store_.
    const bool makeDefault = *answer;
    const QString remembered = store_.values().oldshell;
    const QString programDir = store_.paths().programDir;
    const QString program = QCoreApplication::applicationFilePath();
    XdgTools* tools = &tools_;
    busy_ = true;
    frame_.statusBar()->showMessage(desktopText(makeDefault ? kMakingDefault : kRestoringDefault));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    tools::offThread<Outcome>(
        this,
        [=] {
            DefaultBrowser browser(*tools, programDir, program);
            if (!makeDefault)
                return Outcome{browser.restore(remembered), remembered};
            const QString previous = browser.makeDefault(remembered);
            // Success is judged by reading the current browser again, not by the calls' own
            // results.
            return Outcome{browser.currentBrowser() == QLatin1String(DefaultBrowser::kEntryId), previous};
        },
        [this, makeDefault](Outcome o) { finished(makeDefault, o.ok, o.previous); });
}

void DefaultBrowserCommand::finished(bool makeDefault, bool ok, const QString& previous)
{
    busy_ = false;
    QGuiApplication::restoreOverrideCursor();
    // A restore never touches oldshell; a make-default writes it only when it changed.
    if (makeDefault && previous != store_.values().oldshell) {
        store_.set(&settings::Settings::oldshell, previous);
        store_.writeKey(&settings::Settings::oldshell);  // at once: a crash must not lose it
    }
    const char* said = makeDefault ? (ok ? kNowDefault : kNotMadeDefault) : (ok ? kRestoredDefault : kNotRestored);
    // The status bar's timeout is in milliseconds, so the result stays for ten seconds.
    frame_.statusBar()->showMessage(desktopText(said), 10000);
}

}  // namespace desktop
