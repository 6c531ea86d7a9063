// The external utilities: the manager's rules, the menu and bar, starting with the program and
// asking to close at exit only a process the program started.
#include "DesktopFixture.h"

#include "command/CommandIds.h"
#include "desktop/DesktopTexts.h"
#include "desktop/UtilityCommands.h"
#include "desktop/UtilityList.h"
#include "desktop/UtilityManagerDlg.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QToolBar>
#include <QTreeWidget>

#include <csignal>

using desktop::UtilityList;
using settings::ExternalUtility;

namespace {

// Renders each utility as name=command, with +s for start-with-program and +c for
// close-with-program, so one string list checks every field; for example {"B", "/bin/b", false,
// true} gives "B=/bin/b+c".
QStringList namesOf(const std::vector<ExternalUtility>& list)
{
    QStringList out;
    for (const ExternalUtility& u : list)
        out << u.name + "=" + u.command + (u.startWithProgram ? "+s" : "") + (u.closeWithProgram ? "+c" : "");
    return out;
}

}  // namespace

// The steps act on one list in order, so each expected state includes every earlier step.
TEST(UtilityListTest, TheManagersRulesOnItsCopy)
{
    struct Step {
        const char* what;
        std::function<void(UtilityList&)> act;
        QStringList expected;
    };
    // move returns the row the item ends on, which stays the same at either end of the list.
    const std::vector<Step> steps = {
        {"no command, nothing added", [](UtilityList& l) { l.add({"Name", "  ", true, true}); }, {}},
        {"an empty name takes the command", [](UtilityList& l) { l.add({"", "/bin/a -x", true, false}); },
         {"/bin/a -x=/bin/a -x+s"}},
        {"a second one", [](UtilityList& l) { l.add({"B", "/bin/b", false, true}); }, {"/bin/a -x=/bin/a -x+s", "B=/bin/b+c"}},
        {"modify with no command is ignored", [](UtilityList& l) { l.modify(0, {"X", "", false, false}); },
         {"/bin/a -x=/bin/a -x+s", "B=/bin/b+c"}},
        {"modify writes fields and flags", [](UtilityList& l) { l.modify(0, {"A", "/bin/a", false, true}); },
         {"A=/bin/a+c", "B=/bin/b+c"}},
        {"up at the top moves nothing", [](UtilityList& l) { EXPECT_EQ(l.move(0, -1), 0); }, {"A=/bin/a+c", "B=/bin/b+c"}},
        {"down at the bottom moves nothing", [](UtilityList& l) { EXPECT_EQ(l.move(1, 1), 1); }, {"A=/bin/a+c", "B=/bin/b+c"}},
        {"down", [](UtilityList& l) { EXPECT_EQ(l.move(0, 1), 1); }, {"B=/bin/b+c", "A=/bin/a+c"}},
        {"the check box is the start flag", [](UtilityList& l) { l.setStartWithProgram(1, true); },
         {"B=/bin/b+c", "A=/bin/a+s+c"}},
        {"delete", [](UtilityList& l) { l.remove(0); }, {"A=/bin/a+s+c"}},
        {"delete with no row", [](UtilityList& l) { l.remove(5); }, {"A=/bin/a+s+c"}},
    };
    // The list starts empty; every step works on its own copy, not on the stored settings.
    UtilityList list({});
    for (const Step& s : steps) {
        s.act(list);
        EXPECT_EQ(namesOf(list.items()), s.expected) << s.what;
    }
    // A, which now starts with the program, gets a tip of a leading *, its name, a newline and its
    // command.
    EXPECT_EQ(desktop::utilityTip(list.items()[0]), "*A\n/bin/a");
}

class UtilitiesTest : public DesktopFixture {
protected:
    // The menu and the bar follow the stored list only after rebuild, so both steps always go
    // together here.
    void setUtilities(std::vector<ExternalUtility> list)
    {
        store.values().utilities = std::move(list);
        room->utilities().rebuild();
    }
    // Separators read as "-", and a checked item gets a trailing *, which marks a
    // start-with-program utility.
    QStringList menuTexts()
    {
        QStringList out;
        for (QAction* a : frame->menus()->findMenu(cmd::MenuId::ExternalUtilities)->actions())
            out << (a->isSeparator() ? "-" : a->text() + (a->isChecked() ? "*" : ""));
        return out;
    }
};

TEST_F(UtilitiesTest, MenuAndBarFollowTheListAndRunTheSplitCommand)
{
    setUtilities({{"Top & Co", "\"/usr/bin/my tool\" -x \"a b\"", true, false, {}}, {"Plain", "/bin/true", false, false, {}}});
    // The & in the name is doubled so it is shown rather than taken as a mnemonic; the manager
    // item and a separator always come first.
    EXPECT_EQ(menuTexts(), (QStringList{"Utility &Manager", "-", "Top && Co*", "Plain"}));
    QToolBar* bar = frame->bars()->band(cmd::ExternalToolBar);
    ASSERT_EQ(bar->actions().size(), 2);
    // The tooltip shows the command exactly as written, quotes included.
    EXPECT_EQ(bar->actions()[0]->toolTip(), "*Top & Co\n\"/usr/bin/my tool\" -x \"a b\"");
    EXPECT_FALSE(bar->actions()[1]->icon().isNull()) << "the program's picture";

    // The command is split as a plain command line, and its working folder is the folder of the
    // unquoted program path.
    bar->actions()[0]->trigger();
    ASSERT_EQ(recording.started.size(), 1);
    EXPECT_EQ(recording.started[0].program, "/usr/bin/my tool");
    EXPECT_EQ(recording.started[0].arguments, (QStringList{"-x", "a b"}));
    EXPECT_EQ(recording.started[0].workingFolder, "/usr/bin");

    // There are only two utilities, so this command id matches none of them and nothing starts.
    frame->runCommand(desktop::UtilityCommands::kFirst + 7);  // past the list: nothing
    EXPECT_EQ(recording.started.size(), 1);
    // Once the shell refuses, the start fails and the failure text is told.
    recording.refuse = true;
    frame->runCommand(desktop::UtilityCommands::kFirst + 1);
    EXPECT_EQ(prompter.told, QStringList{desktop::desktopText(desktop::kUtilityFailed)});

    // With an empty list, only the manager item and the separator remain, and the bar empties.
    setUtilities({});
    EXPECT_EQ(menuTexts(), (QStringList{"Utility &Manager", "-"}));
    EXPECT_TRUE(bar->actions().isEmpty());
}

TEST_F(UtilitiesTest, TheManagerEditsACopyThatReplacesTheListOnOk)
{
    setUtilities({{"Old", "/bin/old", false, false, {}}});
    // The answers are used in order: the first run of the manager is cancelled and the second
    // edits and accepts.
    prompter.dialogAnswers.push_back([](QDialog&) { return false; });
    prompter.dialogAnswers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<desktop::UtilityManagerDlg&>(d);
        EXPECT_EQ(dialog.windowTitle(), "External Utilities Manager");
        dialog.nameField()->setText("New");
        // Browse takes this queued path, and because it contains a blank the command field gets it
        // in quotes.
        prompter.files.push_back(QString("/opt/my tools/new"));
        dialog.browse();
        EXPECT_EQ(dialog.commandField()->text(), "\"/opt/my tools/new\"");
        dialog.closeBox()->setChecked(true);
        // add takes the fields and clears them; the expected result below puts New first, so
        // move(-1) acts on the row just added.
        dialog.add();
        EXPECT_TRUE(dialog.commandField()->text().isEmpty()) << "the fields are cleared";
        dialog.move(-1);
        // Checking column 0 sets the start flag, which gives New its +s.
        dialog.table()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        return true;
    });
    frame->runCommand(cmd::UtilityManager);
    // Cancel leaves the stored list untouched; only OK replaces it, asks for a save and rebuilds
    // the menu.
    EXPECT_EQ(namesOf(store.values().utilities), QStringList{"Old=/bin/old"}) << "Cancel keeps the list";
    frame->runCommand(cmd::UtilityManager);
    EXPECT_EQ(namesOf(store.values().utilities), (QStringList{"New=\"/opt/my tools/new\"+s+c", "Old=/bin/old"}));
    EXPECT_TRUE(store.saveRequested());
    EXPECT_EQ(menuTexts(), (QStringList{"Utility &Manager", "-", "New*", "Old"}));
}

TEST_F(UtilitiesTest, AtExitOnlyTheStartedUtilitiesMarkedToCloseAreAsked)
{
    setUtilities({{"Close", "/bin/a -x", true, true, {}},
                  {"Keep", "/bin/b", true, false, {}},
                  {"Failed", "/bin/c", true, true, {}},
                  {"Never started", "/bin/d", false, true, {}}});
    auto& utilities = room->utilities();
    utilities.startWithProgram(0);
    utilities.startWithProgram(1);
    recording.refuse = true;
    // The refused start records nothing, so only Close and Keep appear in started.
    utilities.startWithProgram(2);
    ASSERT_EQ(recording.started.size(), 2);
    EXPECT_EQ(recording.started[0].arguments, QStringList{"-x"});

    frame->closeForSessionEnd();
    // Only Close is asked, with the recording shell's first pid 4242 and ticks 77; Keep is not
    // marked to close, and Failed and Never started were never started.
    EXPECT_EQ(recording.closeAsked, (QList<platform::StartedProcess>{{4242, 77}}));
}

TEST(ShellTest, AskingToCloseReachesOnlyTheProcessThatWasStarted)
{
    platform::Shell shell;
    // The shell is real here, and a 30-second sleep keeps the process alive through the checks.
    const auto started = shell.startProgram("/bin/sleep", {"30"});
    ASSERT_TRUE(started);
    // A start time of 0 is what startTicksOf reports once the process is gone, so a live process
    // must have a nonzero one.
    ASSERT_NE(started->startTicks, 0u);
    EXPECT_EQ(platform::Shell::startTicksOf(started->pid), started->startTicks);

    // The same id with another start time: another program that got a freed id.
    EXPECT_FALSE(shell.askToClose({started->pid, started->startTicks + 1}));
    // Signal 0 only tests that the process still exists.
    EXPECT_EQ(::kill(static_cast<pid_t>(started->pid), 0), 0) << "left alone";

    EXPECT_TRUE(shell.askToClose(*started));
    // Polls for up to 10000 until the process's start time reads 0, meaning it has exited.
    runEventsUntil([&] { return platform::Shell::startTicksOf(started->pid) == 0; }, 10000);
    EXPECT_EQ(platform::Shell::startTicksOf(started->pid), 0u) << "it closed";
    EXPECT_FALSE(shell.askToClose(*started)) << "gone";
}
