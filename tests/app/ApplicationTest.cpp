/*
 * Drives a whole Application through its start-up paths inside a temporary folder, with a scripted
 * prompter, a recording shell and scripted browsers taking the place of real dialogs, processes
 * and page engines. A typical test writes the settings file, builds an Application from the
 * fixture's places, calls start with a command line, and then spins the event loop until the main
 * frame reports start-up finished or the awaited effect appears. Second-copy tests take the run
 * folder's lock themselves, and RunningCopy plays the first copy by answering on the instance
 * socket from its own thread. Every test whose start returns true closes the frame with
 * closeForSessionEnd while the Application is still alive.
 */
#include "app/Application.h"

#include "frame/CMainFrame.h"
#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "frame/PageWindowList.h"
#include "page/ScriptedBrowser.h"
#include "platform/PrivateProfile.h"
#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "platform/instance/InstanceChannel.h"

#include "EventLoopWait.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDialog>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace app;

namespace {

// Records each program start as one '|'-joined string of program and arguments, and each close
// request by pid, so tests can compare exact lists.
struct RecordingShell : platform::Shell {
    QStringList started;
    QList<qint64> closed;
    bool askToClose(const platform::StartedProcess& process) override
    {
        // Every close request is recorded and reported as accepted.
        closed << process.pid;
        return true;
    }
    std::optional<platform::StartedProcess> startProgram(const QString& program, const QStringList& arguments,
                                                         const QString&) override
    {
        // Joining with '|' keeps argument boundaries visible: a quoted "a b" must arrive as one
        // entry, so a wrong split shows up as a different string.
        started << (QStringList{program} + arguments).join('|');
        // Every start succeeds with pid 4242, which the utilities test later reads back from the
        // store and expects in the close list.
        return platform::StartedProcess{4242, 1};
    }
};

// Each test gets a fresh temporary folder, so settings, registry, lock and socket files never
// carry over from one test to the next.
class ApplicationTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RecordingShell shell;
    // The default browser factory; resume tests pass their own lambda instead so they can count
    // browsers and steer their loads.
    Application::BrowserFactory scripted = [] { return new page::ScriptedBrowser; };

    // Builds Places from the temporary folder in this order: program folder, run folder, handover
    // file inside the run folder, registry, favourites and history; the last member is left
    // default.
    Application::Places places()
    {
        QDir().mkpath(dir.filePath("run"));
        // The run folder is made readable, writable and searchable by its owner only before
        // anything is placed in it; the tests put the lock, the socket and the handover block
        // there.
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return {dir.filePath("program"), dir.filePath("run"), platform::HandoverBlock::fileIn(dir.filePath("run")),
                dir.filePath("registry.json"), dir.filePath("Favorites"), dir.filePath("History.db"), {}};
    }

    void writeIni(const QByteArray& text)
    {
        // The program folder has to be created first because the temporary folder starts empty;
        // the INI text is written as given, CRLF line ends included.
        QDir().mkpath(dir.filePath("program"));
        writeFile(dir.filePath("program/Paravel.ini"), text);
    }

    // Runs the event loop until `done` or a second has passed.
    void spin(const std::function<bool()>& done)
    {
        QElapsedTimer t;
        t.start();
        // The condition is checked before each 20 ms slice, so a condition that is already true
        // returns without running any loop.
        while (!done() && t.elapsed() < 2000) {
            QEventLoop loop;  // a loop that blocks, so that idle passes happen as in the program
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
};

}  // namespace

TEST_F(ApplicationTest, ACrashWithResumeModeAsksAndANoOpensOneBlankWindow)
{
    // Running=1 makes the previous run count as a crash, and goHome=2 is the resume mode, so
    // start-up asks the resume question.
    writeIni("[Settings]\r\nRunning=1\r\ngoHome=2\r\nlastvisit=BGCGKAAA\r\n");
    // The single scripted answer is No.
    prompter.answers = {false};
    Application application(places(), &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    EXPECT_TRUE(application.firstInstance());
    EXPECT_EQ(prompter.asked, QStringList{Application::kResumeQuestion});

    int blanks = 0;
    // A counting handler registered for NewBlank after start shows the blank-window request
    // without opening a real page.
    application.mainFrame()->commands().add({{cmd::NewBlank, [&] { ++blanks; }, {}}});
    spin([&] { return blanks > 0 && application.mainFrame()->startupFinished(); });
    EXPECT_EQ(blanks, 1);
    EXPECT_TRUE(application.mainFrame()->startupFinished());
    // Running is still 1 in the INI while the frame is open.
    EXPECT_EQ(platform::PrivateProfile(dir.filePath("program/Paravel.ini")).readInt("Settings", "Running", 0), 1);
    application.mainFrame()->closeForSessionEnd();
}

TEST_F(ApplicationTest, ASecondFullCopyNeverAsksToResumeNorStartsUtilities)
{
    // OneInstance=0 lets a second copy start in full; the ExUtils entry would start Tool with the
    // program if this were the first copy.
    writeIni("[Settings]\r\nRunning=1\r\nOneInstance=0\r\n[ExUtils]\r\nname1=Tool\r\ncmds1=/bin/true\r\nsta1=1\r\n");
    const Application::Places where = places();
    // Holding the lock before the Application starts makes the Application the second copy.
    platform::FileLock firstCopy(dir.filePath("run/Paravel.lock"));
    ASSERT_TRUE(firstCopy.tryLock());

    Application application(where, &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    EXPECT_FALSE(application.firstInstance());
    EXPECT_TRUE(prompter.asked.isEmpty());
    spin([&] { return application.mainFrame()->startupFinished(); });
    // No utility is started by a second copy, even with sta1=1.
    EXPECT_TRUE(shell.started.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(application.socketPath())) << "the first copy keeps the mark";
    application.mainFrame()->closeForSessionEnd();
}

TEST_F(ApplicationTest, TheFirstCopyStartsItsUtilitiesAndAsksThemToCloseAtExit)
{
    // cmds1 holds a quoted program followed by a switch and a quoted argument that contains a
    // space, which must become three parts.
    writeIni("[ExUtils]\r\nname1=Tool\r\ncmds1=\"/bin/tool\" -x \"a b\"\r\nsta1=1\r\ncls1=1\r\n");
    Application application(places(), &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    spin([&] { return !shell.started.isEmpty(); });
    EXPECT_EQ(shell.started, QStringList{"/bin/tool|-x|a b"}) << "the program, then its arguments";
    EXPECT_EQ(application.store().values().utilities[0].process.pid, 4242);
    application.mainFrame()->closeForSessionEnd();
    // cls1=1 makes the close sequence ask pid 4242 to close.
    EXPECT_EQ(shell.closed, QList<qint64>{4242});
}

TEST_F(ApplicationTest, FullScreenSetStartsInFullScreenBeforeAnyPageIsShown)
{
    writeIni("[Settings]\r\nFullScreen=1\r\n");
    Application application(places(), &prompter, &shell, scripted);
    // A page address is given, so the checks below cover the state before that page shows.
    ASSERT_TRUE(application.start(CommandLine{CommandLine::Action::OpenFile, "http://page.example/"}));
    frame::CMainFrame* frame = application.mainFrame();
    EXPECT_TRUE(frame->inFullScreen());
    EXPECT_TRUE(frame->isFullScreen());
    // The frame's flag, its window state and the command's check mark must all agree.
    EXPECT_TRUE(frame->router().state(cmd::FullScreen).checked);

    frame->runCommand(cmd::FullScreen);  // F11 leaves it and clears the flag
    EXPECT_FALSE(frame->isFullScreen());
    EXPECT_FALSE(application.store().values().fullScreen);
    frame->closeForSessionEnd();
}

TEST_F(ApplicationTest, RegistrationSwitchesRecordTheClassAndEnd)
{
    // Built without a browser factory: registration is expected to end before any window exists.
    Application reg(places(), &prompter, &shell);
    CommandLine line;
    line.action = CommandLine::Action::RegServer;
    // start returns false for registration switches, so the caller does not enter the event loop;
    // the exit code is 0.
    EXPECT_FALSE(reg.start(line));
    EXPECT_EQ(reg.exitCode(), 0);
    platform::Registry registry(dir.filePath("registry.json"));
    using Root = platform::Registry::Root;
    // The class key's CLSID value is compared with the exact GUID string that registration writes.
    EXPECT_EQ(registry.readString(Root::ClassesRoot, "Paravel.ParavelNSHandle.1\\CLSID", ""),
              QString("{7D2E4A91-3C5B-4F08-9E61-B4A0C2D35F17}"));

    Application unreg(places(), &prompter, &shell);
    line.action = CommandLine::Action::UnregServer;
    EXPECT_FALSE(unreg.start(line));
    // Unregistration removes the whole class key, not just its value.
    EXPECT_FALSE(registry.keyExists(Root::ClassesRoot, "Paravel.ParavelNSHandle.1"));
}

namespace {

// A running copy on a thread of its own that answers MODAL with `modal` and records requests;
// on HANDOVER it takes what the block at `blockFile` holds (when given).
struct RunningCopy {
    // The channel's own thread; the test thread stays free to run the second copy's start.
    QThread thread;
    platform::InstanceChannel* channel = nullptr;
    // Guarded by mutex, because the channel's handler appends to it on the channel's thread while
    // the test reads it on its own.
    QList<QByteArray> requests;
    QByteArray handed;
    QMutex mutex;

    // The channel is created here, moved to the copy's thread and told to listen from that thread;
    // BlockingQueuedConnection makes the constructor return only once listen has run, so a second
    // copy started right afterwards can connect.
    RunningCopy(const QString& socket, QByteArray modal, const QString& blockFile = {})
    {
        channel = new platform::InstanceChannel(socket);
        channel->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            channel,
            [this, modal, blockFile] {
                channel->listen([this, modal, blockFile](const QByteArray& r) {
                    QMutexLocker lock(&mutex);
                    requests << r;
                    // Without a block file, HANDOVER is acknowledged but the block is left
                    // untaken, which is what the third scenario of the handover test needs.
                    if (r == "HANDOVER" && !blockFile.isEmpty())
                        platform::HandoverBlock(blockFile).take(&handed);
                    // Only MODAL gets the configured answer; every other request gets OK.
                    return r == "MODAL" ? modal : QByteArray("OK");
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~RunningCopy()
    {
        // The channel is deleted on its own thread before that thread is stopped, since a QObject
        // should be destroyed in the thread it lives in.
        QMetaObject::invokeMethod(channel, [this] { delete channel; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

}  // namespace

TEST_F(ApplicationTest, ASecondStartHandsItsAddressOverUnlessTheFirstShowsADialog)
{
    const Application::Places where = places();
    platform::FileLock firstCopy(dir.filePath("run/Paravel.lock"));
    ASSERT_TRUE(firstCopy.tryLock());
    CommandLine line;
    line.action = CommandLine::Action::OpenFile;
    line.argument = "http://handed.example/";
    platform::HandoverBlock block(where.handoverFile);
    // A marker in the block shows whether the second copy wrote its address into it.
    block.write("untouched");
    {
        // A MODAL answer of "1" means a dialog is open in the first copy.
        RunningCopy running(dir.filePath("run/Paravel.socket"), "1");
        Application second(where, &prompter, &shell, scripted);
        EXPECT_FALSE(second.start(line)) << "the second copy ends";
        QMutexLocker lock(&running.mutex);
        // With a dialog open, the second copy sends no HANDOVER and only asks for activation.
        EXPECT_EQ(running.requests, (QList<QByteArray>{"MODAL", "ACTIVATE"})) << "a dialog is open: only activated";
    }
    QByteArray text;
    ASSERT_TRUE(block.take(&text));
    // The marker is still there, so nothing was written when the handover was skipped.
    EXPECT_EQ(text, "untouched");
    {
        // An answer of "0" means no dialog is open; this copy takes the block on HANDOVER and
        // records its text.
        RunningCopy running(dir.filePath("run/Paravel.socket"), "0", where.handoverFile);
        Application second(where, &prompter, &shell, scripted);
        EXPECT_FALSE(second.start(line));
        QMutexLocker lock(&running.mutex);
        EXPECT_EQ(running.requests, (QList<QByteArray>{"MODAL", "HANDOVER", "ACTIVATE"}));
        EXPECT_EQ(running.handed, "http://handed.example/");
    }
    // A running copy that answers without taking the block: the address still does not stay.
    {
        RunningCopy running(dir.filePath("run/Paravel.socket"), "0");
        Application second(where, &prompter, &shell, scripted);
        EXPECT_FALSE(second.start(line));
    }
    // The address must be gone from the file even though nobody took the block.
    EXPECT_FALSE(readFile(where.handoverFile).contains("handed")) << "no handed-over address is left behind";
    block.remove();
}

// SIGTERM while start-up asks whether to resume: the run ends through the close sequence,
// and the pages it was about to offer stay for the next start, which asks again.
TEST_F(ApplicationTest, ATerminationDuringTheResumeQuestionEndsTheRunCleanly)
{
    // Running=1 makes start-up ask the resume question even though goHome is 0.
    writeIni("[Settings]\r\nRunning=1\r\ngoHome=0\r\nlastvisit=BGCGKAAA\r\n");
    prompter.whileAsking = [&] {
        // The question as a real dialog shows it: the termination must close it.
        QDialog question;
        question.setModal(true);
        ::raise(SIGTERM);
        question.exec();
    };
    Application application(places(), &prompter, &shell, scripted);
    EXPECT_FALSE(application.start(CommandLine{})) << "the run ends without entering the event loop";
    EXPECT_EQ(application.exitCode(), 0);
    const platform::PrivateProfile ini(dir.filePath("program/Paravel.ini"));
    // MaxWins is not in the INI written at the start, so finding it shows that a save happened.
    EXPECT_TRUE(ini.hasKey("Settings", "MaxWins")) << "the close sequence saved the settings";
    // lastvisit still holds the value written at the start of the test.
    EXPECT_EQ(ini.readString("Settings", "lastvisit", ""), "BGCGKAAA") << "the pages to resume are kept";
    EXPECT_EQ(ini.readInt("Settings", "Running", 0), 1) << "the next start asks again";
}

TEST_F(ApplicationTest, FilesThatCannotBeReadAreToldOnceWhenTheWindowShows)
{
    // A registry that is not valid JSON and a folder sitting where the settings file belongs give
    // two files that cannot be read.
    writeFile(dir.filePath("registry.json"), "{ damaged");
    QDir().mkpath(dir.filePath("program/Paravel.ini"));  // a folder where the settings file belongs
    Application application(places(), &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    // Both are reported, registry first; on failure the joined messages are printed.
    ASSERT_EQ(prompter.told.size(), 2) << prompter.told.join('\n').toStdString();
    EXPECT_TRUE(prompter.told[0].contains(dir.filePath("registry.json")));
    EXPECT_TRUE(prompter.told[1].contains(dir.filePath("program/Paravel.ini")));
    // The damaged registry is kept beside the original under a .damaged suffix, with its bytes
    // unchanged.
    EXPECT_EQ(readFile(dir.filePath("registry.json.damaged")), "{ damaged");
    application.mainFrame()->closeForSessionEnd();
    EXPECT_EQ(prompter.told.size(), 2) << "the close does not say it again";
    // The folder is left as it is; it is not replaced by a settings file.
    EXPECT_TRUE(QFileInfo(dir.filePath("program/Paravel.ini")).isDir());
}

TEST_F(ApplicationTest, TheHandOverBlockGoesWithTheRunningCopy)
{
    const Application::Places where = places();
    {
        Application application(where, &prompter, &shell, scripted);
        ASSERT_TRUE(application.start(CommandLine{}));
        // Writes to the block while this copy runs, as an incoming second copy would.
        ASSERT_TRUE(platform::HandoverBlock(where.handoverFile).write("http://handed.example/"));
        application.mainFrame()->closeForSessionEnd();
    }
    // Closing the copy that owns the block removes the block file.
    EXPECT_FALSE(QFileInfo::exists(where.handoverFile));
}

// The page in front loads alone: the other pages of the last visit are opened once it has
// finished, so that they do not slow down the one page the user sees.
TEST_F(ApplicationTest, ResumeOpensTheOtherPagesOnceThePageInFrontHasLoaded)
{
    writeIni("[Settings]\r\ngoHome=2\r\n");
    const QStringList visited{"http://one/", "http://two/", "http://three/"};
    {
        platform::Registry registry(places().registryFile);
        // The last visit is written through SettingsStore so its stored form matches what start-up
        // reads; the braces destroy the store and the registry before the Application opens them.
        settings::SettingsStore(dir.filePath("program") + "/", registry).writeLastVisit(visited);
    }
    QList<page::ScriptedBrowser*> browsers;
    Application application(places(), &prompter, &shell, [&] {
        auto* b = new page::ScriptedBrowser;
        // Later browsers play their loads by themselves, so once released the remaining pages
        // finish without the test's help.
        b->autoPlay = !browsers.isEmpty();  // the first page loads when the test says so
        browsers << b;
        return b;
    });
    ASSERT_TRUE(application.start(CommandLine{}));
    spin([&] { return application.mainFrame()->startupFinished(); });
    runEventsUntil([] { return false; }, 200);  // the event loop runs on while the page loads
    ASSERT_EQ(browsers.size(), 1) << "the other pages wait for the page in front";

    // Finishing the first page's load is what releases the other pages.
    ASSERT_TRUE(browsers[0]->playLoad("http://one/", "One"));
    spin([&] { return application.pageWindows()->addressesInTabOrder().size() == visited.size(); });
    EXPECT_EQ(application.pageWindows()->addressesInTabOrder(), visited);
    application.mainFrame()->closeForSessionEnd();
}

// Resuming opens the page in front first and the others in later passes of the event loop,
// and the tabs still come in the stored order.
TEST_F(ApplicationTest, ResumeOpensTheFirstPageAtOnceAndTheRestLater)
{
    writeIni("[Settings]\r\ngoHome=2\r\n");
    const QStringList visited{"http://one/", "http://two/", "http://three/", "http://four/"};
    {
        platform::Registry registry(places().registryFile);
        settings::SettingsStore(dir.filePath("program") + "/", registry).writeLastVisit(visited);
    }
    QList<page::ScriptedBrowser*> browsers;
    Application application(places(), &prompter, &shell, [&] {
        auto* b = new page::ScriptedBrowser;
        b->autoPlay = true;
        browsers << b;
        return b;
    });
    ASSERT_TRUE(application.start(CommandLine{}));
    // start has returned after creating one browser, even though every browser plays its load at
    // once.
    ASSERT_EQ(browsers.size(), 1) << "start-up returns to the event loop after the first page";
    EXPECT_EQ(browsers[0]->navigations, QStringList{"http://one/"});

    spin([&] { return application.pageWindows()->addressesInTabOrder().size() == visited.size(); });
    EXPECT_EQ(application.pageWindows()->addressesInTabOrder(), visited);
    application.mainFrame()->closeForSessionEnd();
}

// The program as start-up composes it, with a page window open so that its view's table is
// asked too: no command id has a second handler anywhere.
TEST_F(ApplicationTest, NoCommandIdIsHandledTwice)
{
    writeIni("[Settings]\r\ngoHome=0\r\n");
    Application application(places(), &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    spin([&] { return application.mainFrame()->startupFinished(); });
    // A page window is opened so that its view's command table is part of what clashes checks.
    application.mainFrame()->runCommand(cmd::NewBlank);
    ASSERT_NE(application.pageWindows()->activeWindow(), nullptr);
    const std::vector<int> clashes = application.mainFrame()->router().clashes();
    // On failure only the first clashing id is printed.
    EXPECT_TRUE(clashes.empty()) << "first id handled twice: " << (clashes.empty() ? 0 : clashes.front());
    application.mainFrame()->closeForSessionEnd();
}

// Every key of the key table runs a command the composed program handles, and so does every
// function key's own job (what F2 .. F12 do without a stored address).
TEST_F(ApplicationTest, EveryKeyAndFunctionKeyJobIsHandled)
{
    writeIni("[Settings]\r\ngoHome=0\r\n");
    Application application(places(), &prompter, &shell, scripted);
    ASSERT_TRUE(application.start(CommandLine{}));
    spin([&] { return application.mainFrame()->startupFinished(); });
    application.mainFrame()->runCommand(cmd::NewBlank);
    ASSERT_NE(application.pageWindows()->activeWindow(), nullptr);
    std::vector<int> unhandled;
    for (const command::KeyBinding& b : command::keyBindings()) {
        // Each binding carries a command id and a function-key job; a zero in either means there
        // is none and is skipped.
        for (const int id : {b.id, b.job}) {
            if (id && !application.mainFrame()->router().handled(id))
                unhandled.push_back(id);
        }
    }
    EXPECT_TRUE(unhandled.empty()) << "first unhandled: " << (unhandled.empty() ? 0 : unhandled.front());
    application.mainFrame()->closeForSessionEnd();
}
