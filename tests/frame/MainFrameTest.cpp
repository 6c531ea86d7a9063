/*
 * Drives a real CMainFrame against recording fakes: a shell, the page windows, a scripted
 * prompter, and a settings store with its hand-over block in a temporary folder. The covered
 * behaviour: the single-instance requests (HANDOVER, MODAL, ACTIVATE), the exit question and what
 * closing saves, full screen, dropped files and timed opening. Also covered: the boss key and its
 * password, and how bars are shown, hidden and stored. Saved state is checked by rereading the
 * files through a second store, so only what reached disk counts.
 */
#include "frame/CMainFrame.h"

#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QDialog>
#include <QStatusBar>
#include <QToolBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <unistd.h>

using namespace frame;
using testing::ElementsAre;

namespace {

struct RecordingShell : platform::Shell {
    QStringList opened;
    bool open(const QString& target, const QString&) override
    {
        // Records every target and reports success, so the frame always takes the open as done.
        opened << target;
        return true;
    }
};

// Page windows as far as the frame sees them.
struct FakePages : PageWindows {
    std::vector<OpenRequest> opens;
    QStringList loadedInActive;
    QStringList pages;
    // active drives both hasActive() and whether loadInActive() accepts an address. isProtected
    // and letInActive() decide the password checks.
    bool active = false, isProtected = false, maximised = false;
    bool nextTabSuspended = false;
    // Holds the suspended flag in force at each open, one entry per entry in opens.
    std::vector<bool> suspendedAtOpen;
    bool closedAll = false;

    void open(const OpenRequest& r) override
    {
        opens.push_back(r);
        suspendedAtOpen.push_back(nextTabSuspended);
    }
    bool loadInActive(const QString& a) override
    {
        if (!active)
            return false;
        loadedInActive << a;
        return true;
    }
    int count() const override { return static_cast<int>(pages.size()); }
    bool hasActive() const override { return active; }
    bool allShown() const override { return true; }
    QStringList addressesInTabOrder() const override { return pages; }
    void setNextTabSuspended(bool s) override { nextTabSuspended = s; }
    bool activeIsProtected() const override { return isProtected; }
    // The only password the fake protected window accepts.
    bool letInActive(const QString& p) override { return p == "secret"; }
    bool activeIsMaximised() const override { return maximised; }
    void setActiveMaximised(bool m) override { maximised = m; }
    bool anyLoading() const override { return false; }
    void advanceIconAnimation() override {}
    void resetTabIcons() override {}
    void closeAll() override { closedAll = true; }
    void reapplyDownloadControl() override {}
    bool handleFrameMessage(int, const QVariant&) override { return false; }
};

// frame is declared last, so it is destroyed before the fakes and the store it uses. TearDown
// still resets it explicitly before removing the hand-over file.
class FrameTest : public testing::Test {
protected:
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    std::unique_ptr<settings::SettingsStore> store;
    ScriptedPrompter prompter;
    RecordingShell shell;
    platform::HandoverBlock handover{platform::HandoverBlock::fileIn(dir.path())};
    FakePages pages;
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override { start(); }
    void TearDown() override
    {
        frame.reset();
        handover.remove();
    }

    void start()
    {
        // The old frame was built on the current store, so it goes first; the store is then
        // rebuilt from the same folder and initialised before loading.
        frame.reset();
        store = std::make_unique<settings::SettingsStore>(folderOf(dir), registry);
        store->initialise();
        store->loadAll();
        frame = std::make_unique<CMainFrame>(CMainFrame::Services{*store, prompter, shell, handover});
        frame->setPageWindows(&pages);
    }

    settings::Settings reread()
    {
        // A separate store on the same folder and registry, so only values already written to disk
        // come back.
        settings::SettingsStore again(folderOf(dir), registry);
        again.initialise();
        again.loadAll();
        return again.values();
    }
};

}  // namespace

TEST_F(FrameTest, TheHandOverOpensTheBlockActivatedAndResolvesOnlyExactUrlShortcuts)
{
    ASSERT_TRUE(handover.write("http://handed.example/"));
    // The hand-over opens the block's address as a new window request whose last field is true,
    // unlike the dropped and timed opens below, where it is false.
    EXPECT_EQ(frame->answerInstanceRequest("HANDOVER"), "OK");
    ASSERT_EQ(pages.opens.size(), 1u);
    EXPECT_EQ(pages.opens[0], (OpenRequest{1, 2, "http://handed.example/", nullptr, true}));

    const QString lower = dir.filePath("a.url"), upper = dir.filePath("b.URL");
    writeFile(lower, "[InternetShortcut]\nURL=http://lower.example/\n");
    writeFile(upper, "[InternetShortcut]\nURL=http://upper.example/\n");
    handover.write(lower.toUtf8());
    frame->answerInstanceRequest("HANDOVER");
    handover.write(upper.toUtf8());
    frame->answerInstanceRequest("HANDOVER");
    EXPECT_EQ(pages.opens[1].address, "http://lower.example/");
    // "a.url" is resolved to its URL. "b.URL" differs only in case and is opened as the file path
    // itself.
    EXPECT_EQ(pages.opens[2].address, upper) << "the receiving side compares case-sensitively";
}

TEST_F(FrameTest, AHandOverOfNothingOpensNothing)
{
    // A request with no block, an empty block or a whitespace-only block opens nothing and tells
    // the user nothing.
    EXPECT_EQ(frame->answerInstanceRequest("HANDOVER"), "OK") << "no block at all";
    ASSERT_TRUE(handover.write(""));
    frame->answerInstanceRequest("HANDOVER");
    ASSERT_TRUE(handover.write(" \t"));
    frame->answerInstanceRequest("HANDOVER");
    ASSERT_TRUE(handover.write("http://once.example/"));
    frame->answerInstanceRequest("HANDOVER");
    frame->answerInstanceRequest("HANDOVER");  // a repeated request finds the block taken
    ASSERT_EQ(pages.opens.size(), 1u);
    EXPECT_EQ(pages.opens[0].address, "http://once.example/");
    EXPECT_TRUE(prompter.told.isEmpty()) << prompter.told.join('\n').toStdString();
}

TEST_F(FrameTest, ARunningModalDialogIsReportedToALaterCopy)
{
    EXPECT_EQ(frame->answerInstanceRequest("MODAL"), "0");
    QDialog dialog(frame.get());
    dialog.setModal(true);
    dialog.show();
    // The answer turns from "0" to "1" while a modal dialog of the frame is showing.
    EXPECT_EQ(frame->answerInstanceRequest("MODAL"), "1");
    dialog.hide();
}

TEST_F(FrameTest, TheExitQuestionGuardsOpenPagesAndNoIsFinal)
{
    frame->show();
    pages.pages = {"http://a.example/", "http://b.example/"};
    prompter.answers = {false};
    // Answering No to the exit question keeps the frame open. Pages are not closed and no last
    // visit is saved.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompter.asked, QStringList{kExitQuestion});
    EXPECT_FALSE(pages.closedAll);
    EXPECT_TRUE(store->readLastVisit().isEmpty()) << "nothing saved";

    prompter.answers = {true};
    store->writeRunning(true);
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(pages.closedAll);
    // Answering Yes closes all pages and saves their addresses in tab order. It also clears the
    // running flag on disk.
    EXPECT_EQ(store->readLastVisit(), pages.pages);
    EXPECT_FALSE(reread().running);
}

TEST_F(FrameTest, NoQuestionWithoutPagesOrWhenTheSessionEnds)
{
    frame->show();
    // With no pages open, closing asks nothing.
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(prompter.asked.isEmpty());

    start();
    frame->show();
    pages.pages = {"http://kept.example/"};
    store->writeRunning(true);
    // Ending the session neither asks nor keeps the frame visible. It still saves the last visit
    // and clears the running flag.
    frame->closeForSessionEnd();
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(store->readLastVisit(), pages.pages);
    EXPECT_FALSE(reread().running);
}

TEST_F(FrameTest, ClosingInFullScreenStartsTheNextRunInFullScreen)
{
    frame->show();
    frame->enterFullScreen();
    // Full screen needs an active page window; without one the command does nothing.
    EXPECT_FALSE(frame->inFullScreen()) << "no active page window";
    pages.active = true;
    frame->enterFullScreen();
    ASSERT_TRUE(frame->inFullScreen());
    EXPECT_FALSE(frame->bars()->isBandVisible(cmd::AddressBar));
    EXPECT_TRUE(pages.maximised);
    frame->close();
    EXPECT_TRUE(reread().fullScreen);
    // Full screen hid the bars, but they are shown again before saving, so the stored status bar
    // stays visible.
    EXPECT_TRUE(reread().statusBarVisible) << "the bars full screen hid come back before they are saved";

    start();
    pages.active = true;
    frame->show();
    frame->enterFullScreen();
    // The full-screen command toggles it off, bringing the address bar back, and this run stores
    // fullScreen false.
    frame->runCommand(cmd::FullScreen);
    EXPECT_FALSE(frame->inFullScreen());
    EXPECT_TRUE(frame->bars()->isBandVisible(cmd::AddressBar));
    frame->close();
    EXPECT_FALSE(reread().fullScreen);
}

TEST_F(FrameTest, DroppedFilesGoToTheActiveWindowFirstUnlessCtrlIsHeld)
{
    const QString shortcut = dir.filePath("Fav.Url");
    writeFile(shortcut, "[InternetShortcut]\nURL=http://fav.example/\n");
    pages.active = true;
    // Without Ctrl, only the first plain file loads into the active window and the rest open as
    // new windows. The mixed-case "Fav.Url" is resolved to its URL here, unlike "b.URL" in the
    // hand-over.
    frame->openDroppedFiles({"/tmp/one.html", shortcut, "/tmp/three.html"}, false);
    EXPECT_EQ(pages.loadedInActive, QStringList{"/tmp/one.html"});
    ASSERT_EQ(pages.opens.size(), 2u);
    EXPECT_EQ(pages.opens[0], (OpenRequest{1, 2, "http://fav.example/", nullptr, false}));
    EXPECT_EQ(pages.opens[1].address, "/tmp/three.html");

    pages.opens.clear();
    // With Ctrl held, even the first file opens as a new window.
    frame->openDroppedFiles({"/tmp/one.html"}, true);
    EXPECT_EQ(pages.opens.size(), 1u);
}

TEST_F(FrameTest, TheSequentialOpenTimerOpensPagesAndStartsPrograms)
{
    frame->queueOpen({"http://1.example/", "/opt/tool.exe", "http://2.example/"});
    QElapsedTimer t;
    t.start();
    // Opening is timer driven, so events are pumped for up to two seconds until the queue empties.
    while (frame->pendingOpenCount() > 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The ".exe" entry goes to the shell; both addresses go to the page windows, still in queue
    // order.
    EXPECT_EQ(shell.opened, QStringList{"/opt/tool.exe"});
    ASSERT_EQ(pages.opens.size(), 2u);
    EXPECT_EQ(pages.opens[1], (OpenRequest{1, 2, "http://2.example/", nullptr, false}));
}

TEST_F(FrameTest, LastVisitIsWrittenWithinACycleAfterAChange)
{
    frame->show();
    pages.pages = {"http://x.example/"};
    frame->markPagesChanged();
    // Forty refresh ticks after a change are not enough; the write comes on the 41st, matching the
    // cycle's write at counter 40.
    for (int i = 0; i < 40; ++i)
        frame->uiTick();
    EXPECT_TRUE(store->readLastVisit().isEmpty());
    frame->uiTick();
    EXPECT_EQ(store->readLastVisit(), pages.pages);
}

TEST_F(FrameTest, TheBossKeyNeedsTheProtectedWindowsPassword)
{
    frame->show();
    pages.active = true;
    pages.isProtected = true;
    // The boss-key command hides the frame and remembers that it did.
    frame->runCommand(cmd::Hidden);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(frame->hiddenByBossKey());

    prompter.inputs = {QString("wrong")};
    frame->onBossKey();
    // A wrong password leaves the frame hidden and tells the user it was incorrect.
    EXPECT_EQ(prompter.told, QStringList{kPasswordIncorrect});
    EXPECT_TRUE(frame->hiddenByBossKey());

    prompter.inputs = {QString("secret")};
    frame->onBossKey();
    EXPECT_FALSE(frame->hiddenByBossKey());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameTest, AMaximisedFrameComesBackMaximised)
{
    frame->showMaximized();
    frame->runCommand(cmd::Hidden);
    ASSERT_FALSE(frame->isVisible());
    // No password is asked here because the active window is not protected.
    frame->onBossKey();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized()) << "the boss key";

    frame->showMinimized();
    // ACTIVATE restores a minimised frame to the maximised state it had before.
    frame->answerInstanceRequest("ACTIVATE");
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_TRUE(frame->isMaximized()) << "another start brings it forward";
}

TEST_F(FrameTest, TheBossKeyAndTheTrayIconAskTheProtectedWindowsPasswordOnce)
{
    frame->show();
    pages.active = true;
    pages.isProtected = true;
    // Pumps queued events a few times, so posted messages and any follow-up questions are handled
    // before counting.
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    auto passwordQuestions = [&] { return prompter.asked.count(QStringLiteral("Input Password")); };

    frame->runCommand(cmd::Hidden);
    // Only one scripted input is given, so a second password question would be cancelled and the
    // frame would stay hidden.
    prompter.inputs = {QString("secret")};  // a second question would be cancelled
    frame->onBossKey();
    settle();
    EXPECT_EQ(passwordQuestions(), 1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized()) << "the frame stays restored";

    frame->showMinimized();
    settle();
    prompter.asked.clear();
    prompter.inputs = {QString("secret")};
    // The tray click is posted, not sent, so it takes effect only after settle().
    frame->post(WM_TRAY_NOTIFY);  // a click on the notification-area icon
    settle();
    EXPECT_EQ(passwordQuestions(), 1);
    EXPECT_FALSE(frame->isMinimized());

    // Minimised again, a restore asks again; a cancel keeps the frame minimised.
    frame->showMinimized();
    settle();
    prompter.asked.clear();
    // No input is scripted now, so the one question asked is cancelled and the frame stays
    // minimised.
    frame->showNormal();
    settle();
    EXPECT_EQ(passwordQuestions(), 1);
    EXPECT_TRUE(frame->isMinimized());
}

TEST_F(FrameTest, BarsFollowTheStoredBandsAndTheirMenuChecks)
{
    // The default file hides band 5 (the favorites bar, 32953).
    EXPECT_FALSE(frame->bars()->isBandVisible(cmd::FavoritesBar));
    EXPECT_TRUE(frame->bars()->isBandVisible(cmd::AddressBar));
    EXPECT_FALSE(frame->router().state(cmd::FavoritesBar).checked);
    frame->runCommand(cmd::FavoritesBar);
    EXPECT_TRUE(frame->router().state(cmd::FavoritesBar).checked);

    // A system-button command turns that button off in the stored values and asks for a save.
    frame->runCommand(cmd::SystemButtonFirst + 2);
    EXPECT_FALSE(store->values().winButtons[2]);
    EXPECT_TRUE(store->saveRequested());

    // Every shortcut of the menus is bound on the frame.
    ASSERT_NE(frame->menus()->action(cmd::Close), nullptr);
    EXPECT_EQ(frame->menus()->action(cmd::Close)->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
}

TEST_F(FrameTest, EmptyLinksAndToolRowsTakeNoSpaceUntilTheyHaveAButton)
{
    frame->runCommand(cmd::FavoritesBar);  // hidden in the default file
    for (int id : {cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar}) {
        QToolBar* bar = frame->bars()->band(id);
        // Each of these three bars is shown according to the file, yet has no row while it holds
        // no button. It appears with its first button and disappears with its last.
        EXPECT_TRUE(frame->router().state(id).checked) << id << ": shown, as the file says";
        EXPECT_TRUE(bar->isHidden()) << id << ": no row while it is empty";
        QAction* button = bar->addAction(QStringLiteral("something"));
        EXPECT_FALSE(bar->isHidden()) << id;
        bar->removeAction(button);
        EXPECT_TRUE(bar->isHidden()) << id;
        // Once the user hides a bar, adding a button no longer shows it; only running its command
        // again does.
        frame->runCommand(id);  // hidden by the user: stays hidden with a button too
        EXPECT_FALSE(frame->router().state(id).checked);
        bar->addAction(QStringLiteral("something"));
        EXPECT_TRUE(bar->isHidden()) << id;
        frame->runCommand(id);
        EXPECT_FALSE(bar->isHidden()) << id;
    }
}

TEST_F(FrameTest, KeysReachTheirCommandsWhateverTheMenusLastShowed)
{
    QMenu* file = frame->menus()->findMenu(cmd::MenuId::File);
    ASSERT_NE(file, nullptr);
    int closes = 0;
    bool enabled = false;
    // A state callback for Close whose enabled value the test can switch after the menu has been
    // shown.
    frame->commands().add({{cmd::Close, [&] { ++closes; }, [&] { return command::CommandState{enabled, false}; }}});
    emit file->aboutToShow();
    EXPECT_FALSE(frame->menus()->action(cmd::Close)->isEnabled()) << "the open menu shows the state";
    emit file->aboutToHide();
    enabled = true;
    // After the menu closes, the shortcut runs the command even though the menu last showed it
    // disabled.
    frame->menus()->action(cmd::Close)->trigger();
    EXPECT_EQ(closes, 1) << "the key of a command that became possible works at once";
}

namespace {

// Every key the band list and the bar rows are stored in.
QMap<QString, QString> bandKeys(const QString& ini)
{
    QMap<QString, QString> keys;
    const platform::PrivateProfile file(ini);
    // Keys are prefixed with their section, so a "band" key present in both sections stays two
    // entries.
    for (const char* section : {"Settings", "Bands"}) {
        for (const auto& [key, value] : file.readSection(section)) {
            if (QString::fromStdString(key).startsWith("band", Qt::CaseInsensitive) || key == "Status")
                keys[QString(section) + "/" + QString::fromStdString(key)] = QString::fromStdString(value);
        }
    }
    return keys;
}

}  // namespace

TEST_F(FrameTest, AStartAndACloseWithNoChangeLeaveEveryBandKeyAsItWas)
{
    const QString ini = dir.filePath("Paravel.ini");
    const QMap<QString, QString> before = bandKeys(ini);
    // The default file is expected to contain bandrc5, so the comparison below has real band keys
    // to compare.
    ASSERT_TRUE(before.contains("Settings/bandrc5"));
    frame->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->closeSequence(false));
    // A start followed by a close with no changes must write back every band key exactly as it
    // was.
    EXPECT_EQ(bandKeys(ini), before);
}

TEST_F(FrameTest, HidingBarsKeepsTheirPlacesAndTheTabBarsStateIsWritten)
{
    const QString ini = dir.filePath("Paravel.ini");
    frame->show();
    QCoreApplication::processEvents();
    frame->bars()->setBandVisible(cmd::LinksBar, false);
    frame->bars()->setBandVisible(cmd::TabBand, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->closeSequence(false));
    const platform::PrivateProfile file(ini);
    // The band order stays as before with hidden bars kept in place, and the list ends with a 0.
    const int expected[] = {cmd::MenuBand, cmd::SystemButtonsBand, cmd::ToolBar, cmd::ExternalToolBar,
                            cmd::AddressBar, cmd::FavoritesBar, cmd::LinksBar, 0};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(file.readInt("Settings", "band" + std::to_string(n), -1), expected[n]) << "band" << n;
    // Hidden bars are stored with 0 in Bands: favorites (band5), links (band6) and the tab band
    // (bandb0).
    EXPECT_EQ(file.readInt("Bands", "band5", -1), 0) << "the favorites bar stays hidden in its place";
    EXPECT_EQ(file.readInt("Bands", "band6", -1), 0);
    EXPECT_EQ(file.readInt("Bands", "bandb0", -1), 0);
    start();
    // A fresh frame on the same files reads the hidden tab and links bars back as hidden.
    EXPECT_FALSE(frame->bars()->isBandVisible(cmd::TabBand));
    EXPECT_FALSE(frame->bars()->isBandVisible(cmd::LinksBar));
}
