/*
 * Builds the External Utilities menu items and the external tool bar's buttons from the stored
 * utility list. Both route to a numbered command range, where the id minus kFirst is the list
 * index. Running a utility splits its command line and starts it through the shell. The manager
 * dialog edits a copy of the list; on acceptance the copy is stored and both menu and bar are
 * rebuilt. Processes started by startWithProgram are kept in the stored list, so closeAtExit,
 * hooked to the frame's closing down, can ask them to close.
 */
#include "desktop/UtilityCommands.h"

#include "command/CommandIds.h"
#include "desktop/Applications.h"
#include "desktop/DesktopTexts.h"
#include "desktop/LaunchCommand.h"
#include "desktop/UtilityList.h"
#include "desktop/UtilityManagerDlg.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QToolBar>

namespace desktop {

namespace {

using S = settings::Settings;
constexpr int kFixedMenuItems = 2;  // "Utility Manager" and a separator

// The program's picture: its desktop entry's icon, else the file's own.
QIcon iconOf(const QString& command, const Applications& applications)
{
    const QString program = programOf(command);
    if (const auto entry = applications.forProgram(program); entry && !entry->icon.isEmpty()) {
        // An absolute icon path is loaded as a file; any other name is looked up in the icon
        // theme.
        const QIcon icon = QFileInfo(entry->icon).isAbsolute() ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
        if (!icon.isNull())
            return icon;
    }
    // A bare name is looked up on the search path; if it is not found, the icon comes from the
    // name as written.
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    return QFileIconProvider().icon(path.isEmpty() ? QFileInfo(program) : QFileInfo(path));
}

}  // namespace

UtilityCommands::UtilityCommands(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                                 platform::Shell& shell, Applications& applications)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter), shell_(shell), applications_(applications)
{
    commands_.add({{cmd::UtilityManager, [this] { manage(); }, {}}});
    // Example: id 3330 runs index 2. An id past the end of the list is disabled, and the check
    // mark follows startWithProgram.
    commands_.addRange(kFirst, kLast, [this](int id) { run(id - kFirst); }, [this](int id) {
        const auto& list = store_.values().utilities;
        const size_t index = static_cast<size_t>(id - kFirst);
        return command::CommandState{index < list.size(), index < list.size() && list[index].startWithProgram};
    });
    frame_.addCommandTable(&commands_);
    connect(&frame_, &frame::CMainFrame::closingDown, this, &UtilityCommands::closeAtExit);
    // Fills the menu and the bar once at start, from the stored list.
    rebuild();
}

void UtilityCommands::rebuild()
{
    const auto& list = store_.values().utilities;
    if (QMenu* menu = frame_.menus() ? frame_.menus()->findMenu(cmd::MenuId::ExternalUtilities) : nullptr) {
        const QList<QAction*> items = menu->actions();
        // The items are both removed and deleted, so rebuilding neither duplicates nor leaks
        // actions.
        for (int i = kFixedMenuItems; i < items.size(); ++i) {
            menu->removeAction(items.at(i));
            delete items.at(i);
        }
        // Capped by kLast: with 3328 and 3568 at most 241 utilities get items, and later entries
        // in the list get none.
        for (size_t n = 0; n < list.size() && kFirst + static_cast<int>(n) <= kLast; ++n) {
            const int id = kFirst + static_cast<int>(n);
            QAction* item = menu->addAction(ui::menuText(list[n].name));
            item->setData(id);
            item->setCheckable(true);
            item->setChecked(list[n].startWithProgram);
            // Goes through runCommand rather than calling run directly, so the range's enabled
            // check applies.
            connect(item, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
        }
    }
    QToolBar* bar = frame_.bars() ? frame_.bars()->band(cmd::ExternalToolBar) : nullptr;
    if (!bar)
        return;
    const QList<QAction*> old = bar->actions();
    bar->clear();
    // clear only detaches the actions, so the old ones are deleted here.
    qDeleteAll(old);
    for (size_t n = 0; n < list.size() && kFirst + static_cast<int>(n) <= kLast; ++n) {
        const int id = kFirst + static_cast<int>(n);
        QAction* button = bar->addAction(iconOf(list[n].command, applications_), ui::menuText(list[n].name));
        button->setData(id);
        button->setToolTip(utilityTip(list[n]));
        connect(button, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
}

void UtilityCommands::run(int index)
{
    const auto& list = store_.values().utilities;
    // An index outside the list does nothing.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return;
    const LaunchCommand command = splitCommandLine(list[static_cast<size_t>(index)].command);
    if (!shell_.startProgram(command.program, command.arguments, command.workingFolder))
        prompter_.inform(desktopText(kUtilityFailed));
}

void UtilityCommands::startWithProgram(size_t index)
{
    // Writes into the store's values in place, without going through set.
    auto& list = store_.values().utilities;
    if (index >= list.size())
        return;
    const LaunchCommand command = splitCommandLine(list[index].command);
    // A failed start stores a default-constructed process over any earlier one; closeAtExit asks
    // only processes with a positive pid.
    list[index].process = shell_.startProgram(command.program, command.arguments, command.workingFolder)
                              .value_or(platform::StartedProcess{});
}

void UtilityCommands::closeAtExit()
{
    for (const settings::ExternalUtility& u : store_.values().utilities) {
        if (u.closeWithProgram && u.process.pid > 0)
            shell_.askToClose(u.process);
    }
}

void UtilityCommands::manage()
{
    UtilityManagerDlg dialog(store_.values().utilities, prompter_, &frame_);
    // Cancelling leaves the stored list and the menus untouched.
    if (!prompter_.runDialog(dialog))
        return;
    store_.set(&S::utilities, dialog.list());
    // Rebuilt after storing so the menu and bar match the new list.
    rebuild();
}

}  // namespace desktop
