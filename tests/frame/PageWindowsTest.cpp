/*
 * Drives the main frame's page windows end to end through the fixture. Each test opens windows on
 * scripted browsers and plays browser events by emitting their signals. It runs commands through
 * the frame or sends real key and mouse events, then checks tabs, status bar panes, settings and
 * what the scripted browsers recorded. The fixture's clock is the frame's only time source, so
 * click windows, reuse windows and per-second caps are tested by adding to it instead of waiting.
 * Most steps end with settle() because opening, activating and closing finish through queued
 * events. Prompter answers are queued before the command that asks, and tests read back what it
 * was asked or told.
 */
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "filter/FilterCommands.h"
#include "frame/FrameMenus.h"
#include "frame/PageControlCommands.h"
#include "page/PageControls.h"
#include "filter/ContentFilter.h"
#include "platform/PrivateProfile.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/ScriptedBrowser.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include "FrameFixture.h"

#include <QApplication>
#include <QProgressBar>
#include <QComboBox>
#include <QElapsedTimer>
#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include "frame/FrameBars.h"
#include "frame/FrameEvents.h"
#include "ui/Prompter.h"
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QStatusBar>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include "frame/FrameBars.h"
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace frame;

namespace {

// The frame with its page windows on scripted browsers that load a page as soon as they are
// told to, and a clock the test moves by hand.
class PageWindowsTest : public FrameFixture {
protected:
    // Handed by reference to the filter commands built in SetUp; as a fixture member it stays
    // alive for the whole test, including after a test runs SetUp again.
    filter::ContentFilter contentFilter;
    // Read through the lambda given to makeFrame each time the frame asks for the time. Adding 0.1
    // here makes the frame see 0.1 s pass at once, with no real waiting.
    double clock = 100.0;

    // Builds a new frame and wires the filter and page control commands to it. Tests call it a
    // second time to start over with a frame that reads settings, files or registry values they
    // changed first.
    void SetUp() override
    {
        // The clock lambda captures this, so each call reads the member's current value rather
        // than a copy of its starting 100.0.
        makeFrame(scriptedBrowsers(), [this] { return clock; });
        // Gets the page list's filter targets and pop-up list, the store, the prompter and the
        // content filter, with the frame as its QObject parent; its commands only route once its
        // table is added on the next line.
        auto* filters = new filter::FilterCommands(pages->filterTargets(), pages->popups(), store, prompter, contentFilter, nullptr, frame.get());
        frame->addCommandTable(&filters->commands());
        // The filter commands learn of the end of the frame's start-up only through this
        // connection.
        QObject::connect(frame.get(), &CMainFrame::startupFinishedSignal, filters, &filter::FilterCommands::startupFinished);
        // Given the frame, the page list, the store and the prompter; the fixture keeps no pointer
        // to it afterwards.
        new PageControlCommands(*frame, *pages, store, prompter);
        // A sized, shown frame gives the MDI area a real viewport, which the tiling, visibility
        // and usable-size tests measure against.
        frame->resize(800, 600);
        frame->show();
    }

    // The live settings of the store; writing a field here changes what the frame reads from then
    // on.
    settings::Settings& s() { return store.values(); }

    // Opens a fresh window on url, requested as an address. With activate false the new window
    // goes behind the current one, which several tests rely on.
    CChildFrame* open(const QString& url, bool activate = false)
    {
        return pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, url, nullptr, activate});
    }

    static page::ScriptedBrowser* browserOf(CChildFrame* w)
    {
        // Holds because the fixture builds its frame on scriptedBrowsers(), so each page view's
        // browser is a ScriptedBrowser; the cast is unchecked.
        return static_cast<page::ScriptedBrowser*>(w->view()->browser());
    }

    // The addresses in the order the tab bar shows them, which is what insertion, drag and close
    // tests compare.
    QStringList tabAddresses() const { return pages->addressesInTabOrder(); }

    void settle()
    {
        // Five passes instead of one, so that events posted while earlier events are handled, such
        // as a window created, then activated, then named, also run.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

}  // namespace

TEST_F(PageWindowsTest, NewTabsGoAfterTheSelectedOneOrAtTheEnd)
{
    // Five activated windows t0 to t4; each becomes the selected tab in turn, ending on t4.
    for (int i = 0; i < 5; ++i)
        open(QString("http://t%1/").arg(i), true);
    settle();
    // Selecting the middle tab, index 2, gives the next background window a neighbour on both
    // sides.
    pages->tabs().selectTab(2);
    settle();
    ASSERT_EQ(pages->tabs().bar()->currentIndex(), 2);

    // With the default nextTab setting the new window goes to index 3, right after the selected
    // index 2, and t3 and t4 move one place right.
    open("http://new/");  // not activated
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://t0/", "http://t1/", "http://t2/", "http://new/", "http://t3/",
                                           "http://t4/"}));
    EXPECT_EQ(pages->tabs().bar()->currentIndex(), 2) << "a background window keeps the selection";
    EXPECT_EQ(pages->activeWindow(), pages->tabs().bar()->windowAt(2));

    // With nextTab off the new tab goes to the end of the bar, whatever tab is selected.
    s().nextTab = false;
    open("http://end/");
    settle();
    EXPECT_EQ(tabAddresses().last(), "http://end/");
}

TEST_F(PageWindowsTest, ClosingChoosesTheNextTabBySequence)
{
    for (int i = 0; i < 4; ++i)
        open(QString("http://t%1/").arg(i), true);
    settle();
    // Sequence 1 with the last of four tabs selected: after index 3 closes, the tab now last,
    // index 2, becomes active.
    s().sequence = 1;
    pages->tabs().selectTab(3);
    settle();
    pages->tabs().bar()->windowAt(3)->close();
    settle();
    EXPECT_EQ(pages->activeWindow(), pages->tabs().bar()->windowAt(2)) << "closing the last: the new last";

    // Now t0, t1 and t2 remain. Sequence 2 with index 0 selected: after t0 closes, index 0 holds
    // t1, and t1 and t2 are left.
    s().sequence = 2;
    pages->tabs().selectTab(0);
    settle();
    pages->tabs().bar()->windowAt(0)->close();
    settle();
    EXPECT_EQ(pages->tabs().bar()->currentIndex(), 0) << "closing the first: the new first";
    EXPECT_EQ(tabAddresses(), (QStringList{"http://t1/", "http://t2/"}));
}

TEST_F(PageWindowsTest, TheRingKeepsFifteenAndUndoCloseReopens)
{
    // Seventeen windows in all: one blank page and sixteen addresses r0 to r15.
    open("about:blank", true);
    for (int i = 0; i < 16; ++i)
        open(QString("http://r%1/").arg(i), true);
    settle();
    // Always closing index 0 closes the windows in tab order, so r15 is the last one closed.
    while (pages->count() > 0) {
        pages->tabs().bar()->windowAt(0)->close();
        settle();
    }
    // Seventeen closes against a ring of fifteen: it must drop at least two, and none it keeps is
    // the blank page.
    EXPECT_EQ(pages->closedRing().size(), 15);
    for (int slot : pages->closedRing().slotsNewestFirst())
        EXPECT_NE(pages->closedRing().at(slot).address, "about:blank");

    // Undo Close takes the most recently closed entry, r15, and frees its slot, so the ring goes
    // from 15 to 14.
    frame->runCommand(cmd::UndoClose);
    settle();
    EXPECT_EQ(tabAddresses(), QStringList{"http://r15/"}) << "the newest comes back first";
    EXPECT_EQ(pages->closedRing().size(), 14);
}

TEST_F(PageWindowsTest, CloseAllSparesLockedWindowsButCloseDoesNot)
{
    open("http://a/", true);
    CChildFrame* locked = open("http://b/", true);
    open("http://c/", true);
    settle();
    // Locking the middle window, index 1, is read back through the image number the tab bar gives
    // that tab.
    pages->tabs().toggleLock(locked);
    EXPECT_EQ(pages->tabs().bar()->image(1), 4);
    // With the confirmation off, Close All asks nothing, which the empty asked list shows, and
    // closes every window but the locked one.
    s().confirmCloseAll = false;
    frame->runCommand(cmd::CloseAll);
    settle();
    EXPECT_EQ(tabAddresses(), QStringList{"http://b/"});
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Close acts on the active window, the locked one, and closes it anyway, leaving no window.
    frame->runCommand(cmd::Close);
    settle();
    EXPECT_EQ(pages->count(), 0);
}

TEST_F(PageWindowsTest, IdleBlankWindowsAreReused)
{
    // A blank window that has navigated nowhere yet, and so is idle.
    CChildFrame* blank = pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, {}, nullptr, true});
    settle();
    ASSERT_EQ(pages->count(), 1);
    // ReuseAndNavigate hands the address to the idle blank window instead of making a second one,
    // and the window is marked as reused.
    CChildFrame* reused = pages->openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::Address, "http://x/", nullptr, false});
    settle();
    EXPECT_EQ(reused, blank);
    EXPECT_TRUE(blank->reused());
    EXPECT_EQ(tabAddresses(), QStringList{"http://x/"});

    // Mode 2 always makes a fresh window.
    pages->openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, {}, nullptr, true});
    // The blank window from the line above is idle too, yet open() adds a window of its own: 1 + 1
    // + 1 gives 3.
    open("http://y/");
    settle();
    EXPECT_EQ(pages->count(), 3);
}

TEST_F(PageWindowsTest, FilteBlankHandsAPageItsLastWindowWithinAQuarterSecond)
{
    // filteBlank lets a page's new-window request made soon after another get that same window,
    // while it still has no address.
    s().filteBlank = true;
    CChildFrame* opener = open("http://opener/", true);
    settle();
    page::CWebBrowser2* first = nullptr;
    // cancel starts true, so the assertion shows that the frame cleared it and accepted the
    // request.
    bool cancel = true;
    emit opener->view()->browser()->newWindow(&first, &cancel);
    ASSERT_FALSE(cancel);
    // The window the first request produced is reached through the opener's view and mapped back
    // to its frame.
    CChildFrame* firstWindow = CChildFrame::of(opener->view()->openedLast());
    ASSERT_NE(firstWindow, nullptr);

    clock += 0.1;  // no address yet, 0.1 s later: the same window again
    page::CWebBrowser2* second = nullptr;
    emit opener->view()->browser()->newWindow(&second, &cancel);
    // The same browser comes back through the out-parameter, so no second window was made.
    EXPECT_EQ(second, first);

    clock += 0.5;  // too late: a window of its own
    page::CWebBrowser2* third = nullptr;
    // 0.6 s after the first request in all, past the quarter second, so this request gets a
    // browser of its own.
    emit opener->view()->browser()->newWindow(&third, &cancel);
    EXPECT_NE(third, first);
}

TEST_F(PageWindowsTest, DraggingATabMovesItToTheDropPlace)
{
    // Addresses that are plain digits, so the expected orders read as original indices.
    for (int i = 0; i < 5; ++i)
        open(QString("%1").arg(i), true);
    settle();
    // dropTab(from, to): index 4 moves to index 1, giving 0,4,1,2,3. Moving index 1 back to 4
    // restores the order, and dropping index 2 on itself changes nothing.
    pages->tabs().bar()->dropTab(4, 1);
    EXPECT_EQ(tabAddresses(), (QStringList{"0", "4", "1", "2", "3"}));
    pages->tabs().bar()->dropTab(1, 4);
    EXPECT_EQ(tabAddresses(), (QStringList{"0", "1", "2", "3", "4"}));
    pages->tabs().bar()->dropTab(2, 2);
    EXPECT_EQ(tabAddresses(), (QStringList{"0", "1", "2", "3", "4"}));
}

TEST_F(PageWindowsTest, ABackgroundPageThatFinishedShowsItsIconUntilLookedAt)
{
    CChildFrame* front = open("http://front/", true);
    // Opened behind front; the scripted browser finishes loading it at once.
    CChildFrame* back = open("http://back/");
    settle();
    ASSERT_EQ(pages->activeWindow(), front);
    // The finished page behind is expected to have image 5 on its tab while front stays active;
    // activating it clears the image to -1.
    EXPECT_EQ(pages->tabs().bar()->image(pages->tabs().bar()->findWindow(back)), 5);
    pages->activate(back);
    settle();
    EXPECT_EQ(pages->tabs().bar()->image(pages->tabs().bar()->findWindow(back)), -1);
}

TEST_F(PageWindowsTest, LinksOpenInANewWindowOnlyRightAfterAClick)
{
    s().linkInNewWindow = true;
    CChildFrame* w = open("http://page/", true);
    settle();
    page::ScriptedBrowser* b = browserOf(w);

    // A left press recorded on the view opens the click window; 0.3 s later a navigation still
    // counts as following that click.
    w->view()->recordPress(Qt::LeftButton, {10, 10});
    clock += 0.3;
    // false means the navigation was cancelled here, and the address went to a new window instead.
    EXPECT_FALSE(b->playBeforeNavigate("http://link/")) << "the click goes to a new window";
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://page/", "http://link/"}));

    w->view()->recordPress(Qt::LeftButton, {10, 10});
    // A fresh press, then a full second: outside the click window, so the navigation goes ahead in
    // the same window.
    clock += 1.0;
    EXPECT_TRUE(b->playBeforeNavigate("http://redirect/")) << "a script's navigation a second later stays";

    // An anchor on the same page, a mail address and a script address stay in the window, even 0.1
    // s after a click.
    for (const char* stays : {"http://page/#anchor", "mailto:me@example.org", "javascript:void(0)"}) {
        w->view()->recordPress(Qt::LeftButton, {10, 10});
        clock += 0.1;
        EXPECT_TRUE(b->playBeforeNavigate(stays)) << stays;
    }
    // Only the first link opened a window: the original one plus one.
    EXPECT_EQ(pages->count(), 2);
}

TEST_F(PageWindowsTest, ALockedWindowSendsItsLinksAway)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    // linkInNewWindow is left at its default here, so the lock is what sends the navigation 0.2 s
    // after a click to a new window.
    pages->tabs().toggleLock(w);
    w->view()->recordPress(Qt::LeftButton, {1, 1});
    clock += 0.2;
    EXPECT_FALSE(browserOf(w)->playBeforeNavigate("http://elsewhere/"));
    EXPECT_EQ(pages->count(), 2);
}

TEST_F(PageWindowsTest, StatusTitlesAndTheBlankTitle)
{
    CChildFrame* w = open("about:blank", true);
    settle();
    // The blank address shows as the tab text "Blank".
    EXPECT_EQ(pages->tabs().bar()->tabText(0), "Blank");

    // With disScrollText on, free text from the page is dropped and the status stays at "Done",
    // while text that reads as an address is shown.
    s().disScrollText = true;
    emit w->view()->browser()->statusTextChange("Welcome to my page!!!");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Done") << "a page's scroll text is dropped";
    emit w->view()->browser()->statusTextChange("http://hovered.example/");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "http://hovered.example/");

    // tabSize 20 cuts the 30-character title to 20 on the tab, while the tooltip keeps all 30.
    s().tabSize = 20;
    w->pageTitle().clear();
    emit w->view()->browser()->titleChange(QString(30, 't'));
    EXPECT_EQ(pages->tabs().bar()->tabText(0), QString(20, 't'));
    EXPECT_EQ(pages->tabs().bar()->tabToolTip(0), QString(30, 't'));

    // A sticky name takes the tab's text from then on; later page titles do not replace it once
    // windowTextChanged has made the tab read it.
    w->setStickyName("Sticky");
    pages->tabs().windowTextChanged(w);
    emit w->view()->browser()->titleChange("Another title");
    EXPECT_EQ(pages->tabs().bar()->tabText(0), "Sticky");
}

TEST_F(PageWindowsTest, ThePagesOfTheTabsAreWhatTheCloseSaves)
{
    open("http://one/", true);
    open("http://two/", true);
    settle();
    // After the drag two comes first, so the saved list follows tab order, not opening order.
    pages->tabs().bar()->dropTab(1, 0);
    // The queued true answers any question the close asks, so the close goes through and saves the
    // last visit.
    prompter.answers = {true};
    frame->close();
    EXPECT_EQ(store.readLastVisit(), (QStringList{"http://two/", "http://one/"}));
}

TEST_F(PageWindowsTest, ProtectedWindowsAskForTheirPassword)
{
    CChildFrame* a = open("http://a/", true);
    CChildFrame* b = open("http://b/", true);
    settle();
    // The tab command acts on the right-clicked tab, index 0, and reads the password from the
    // queued input.
    pages->tabs().setRightClickedTab(0);
    prompter.inputs = {QString("pw")};
    frame->runCommand(cmd::TabProtect);  // "Protect this Tab"
    ASSERT_TRUE(a->isProtected());
    EXPECT_EQ(pages->tabs().bar()->image(0), 6);

    // Selecting the protected tab asks for its password; the wrong one is told kPasswordIncorrect
    // and b, the window in front before, stays active.
    prompter.inputs = {QString("wrong")};
    pages->tabs().selectTab(0);
    settle();
    EXPECT_EQ(prompter.told, QStringList{kPasswordIncorrect});
    EXPECT_EQ(pages->activeWindow(), b) << "a wrong password leaves the other window in front";

    prompter.inputs = {QString("pw")};
    pages->tabs().selectTab(0);
    settle();
    EXPECT_EQ(pages->activeWindow(), a);

    // Minimize is refused while the protected window is active, and kProtectedMinimize is told.
    frame->runCommand(cmd::MinimizeWindow);
    EXPECT_EQ(prompter.told.last(), kProtectedMinimize);
}

TEST_F(PageWindowsTest, FolderBatchesStopAtMaxWinsAndGroupsDoNot)
{
    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QString("http://f%1/").arg(i);
    // openBatch goes through the frame's pending-open list; each call waits up to 3000 ms for that
    // list to empty before settling.
    auto openAndWait = [&](const QStringList& batch, bool capped) {
        pages->openBatch(batch, capped);
        runEventsUntil([&] { return frame->pendingOpenCount() == 0; }, 3000);
        settle();
    };
    // maxWins 10 with a capped batch of 20: only the first ten open, starting from f0.
    s().maxWins = 10;
    openAndWait(twenty, true);
    EXPECT_EQ(pages->count(), 10);
    EXPECT_EQ(tabAddresses().first(), "http://f0/");
    pages->closeAll();
    settle();

    SetUp();  // a fresh frame
    // maxWins 0 removes the cap: all 20 open.
    s().maxWins = 0;
    openAndWait(twenty, true);
    EXPECT_EQ(pages->count(), 20);

    SetUp();
    s().maxWins = 10;
    // An uncapped group of 20 + 10 = 30 addresses opens all 30 despite maxWins 10.
    openAndWait(twenty + twenty.mid(0, 10), false);
    EXPECT_EQ(pages->count(), 30) << "a group is not capped";
}

TEST_F(PageWindowsTest, TheReturnTabWinsOverSequenceWithActiveNew)
{
    for (int i = 0; i < 6; ++i)
        open(QString("http://t%1/").arg(i), true);
    settle();
    s().activeNew = true;
    s().sequence = 2;
    // Tabs t0 to t5; the window at index 5 is given index 4, t4, as the tab to return to.
    CChildFrame* duplicate = pages->tabs().bar()->windowAt(5);
    duplicate->view()->setReturnTab(4);
    // After this close t4 stands at index 3, so returning to the stored index 4 would pick t5's
    // neighbour instead of t4.
    pages->tabs().bar()->windowAt(1)->close();  // a tab left of it closes meanwhile
    settle();
    pages->activate(duplicate);
    settle();
    // With activeNew and sequence 2 both set, closing it must still bring t4 forward, now at index
    // 3.
    duplicate->close();
    settle();
    EXPECT_EQ(pages->activeWindow()->view()->currentAddress(), "http://t4/") << "now at index 3";
}

TEST_F(PageWindowsTest, ScriptErrorsAndTheExternalObject)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    // A script error only changes the status message.
    emit w->view()->browser()->scriptError("ReferenceError: x is not defined");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Script Error!");
    // Both external calls are answered over the page rather than by a box for the whole program.
    // The first answer, for addFavorite, starts with the caller's origin and a colon and says it
    // is not available.
    emit w->view()->browser()->externalCall("addFavorite", {"http://fav/", "Fav"}, "http://page");
    emit w->view()->browser()->externalCall("addProxy", {"P", "1.2.3.4:80", "3", "0"}, "http://page");
    EXPECT_TRUE(prompter.told.isEmpty()) << "no box over the whole program";
    ASSERT_EQ(prompter.pageAsked.size(), 2);
    EXPECT_TRUE(prompter.pageAsked[0].startsWith("http://page: ")) << prompter.pageAsked[0].toStdString();
    EXPECT_TRUE(prompter.pageAsked[0].contains("not available"));
}

namespace {

// A page of `opener` asks for a window; the new window's page then goes to `url`. Returns
// the browser the page got, or nullptr when the request was refused.
page::ScriptedBrowser* pageOpens(CChildFrame* opener, const QString& url)
{
    page::CWebBrowser2* browser = nullptr;
    // cancel starts true, so a request that no handler accepts counts as refused and returns
    // nullptr.
    bool cancel = true;
    emit opener->view()->browser()->newWindow(&browser, &cancel);
    if (cancel)
        return nullptr;
    // The out-parameter holds the browser the frame made for the new window, a ScriptedBrowser
    // under this fixture.
    auto* b = static_cast<page::ScriptedBrowser*>(browser);
    // Plays the new page's first navigation, with the address as its title. A non-null result only
    // means the request was accepted; a filter may still close the window on this load.
    b->playLoad(url, url);
    return b;
}

}  // namespace

TEST_F(PageWindowsTest, AListedPopUpIsClosedWithoutATab)
{
    // The pattern is in the settings, but the pop-up list reads it only when reload() runs.
    s().popups = {"http://ads.example/*"};
    pages->popups().reload();
    CChildFrame* w = open("http://page/", true);
    settle();
    // The request is accepted; the listed address found on its first load then closes the window.
    ASSERT_NE(pageOpens(w, "http://ads.example/popup.html"), nullptr);
    settle();
    EXPECT_EQ(tabAddresses(), QStringList{"http://page/"});
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1) << "the hidden window is gone";

    pageOpens(w, "about:blank");
    settle();
    EXPECT_EQ(pages->count(), 2) << "about:blank is never blocked";

    s().enablePop = false;
    pageOpens(w, "http://ads.example/other.html");
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://page/", "http://ads.example/other.html"}))
        << "with the list off it opens (in the idle blank window, which is reused)";
}

// A pop-up the list kept back shows in the status bar with its address; one click opens it
// anyway, in front, this once, and the list stays as it was.
TEST_F(PageWindowsTest, ABlockedPopUpShowsInTheStatusBarAndOneClickOpensIt)
{
    s().popups = {"http://ads.example/*"};
    pages->popups().reload();
    CChildFrame* w = open("http://page/", true);
    settle();
    // Found by object name; it stays hidden until a pop-up is kept back.
    auto* pane = frame->statusBar()->findChild<QToolButton*>(QStringLiteral("PopupPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isVisibleTo(frame.get()));
    ASSERT_NE(pageOpens(w, "http://ads.example/popup.html?a=1&b=2"), nullptr);
    settle();
    ASSERT_EQ(tabAddresses(), QStringList{"http://page/"});
    ASSERT_TRUE(pane->isVisibleTo(frame.get()));
    EXPECT_TRUE(pane->text().contains("ads.example")) << pane->text().toStdString();
    EXPECT_TRUE(pane->toolTip().contains("popup.html?a=1&b=2")) << "the whole address";

    // One click opens the kept-back address; the loop picks out the only page window other than w.
    pane->click();
    settle();
    CChildFrame* opened = nullptr;
    for (CChildFrame* c : frame->findChildren<CChildFrame*>())
        opened = c != w ? c : opened;
    ASSERT_NE(opened, nullptr);
    auto* b = static_cast<page::ScriptedBrowser*>(opened->view()->browser());
    // The navigation list holds exactly the blocked address, query string included, before any
    // event has run.
    ASSERT_EQ(b->navigations, QStringList{"http://ads.example/popup.html?a=1&b=2"});  // loaded at once
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://page/", "http://ads.example/popup.html?a=1&b=2"}));
    EXPECT_EQ(pages->activeWindow(), opened) << "in front";
    EXPECT_EQ(s().popups, QStringList{"http://ads.example/*"}) << "added to no list, taken from none";
    EXPECT_FALSE(pane->isVisibleTo(frame.get()));

    // The click let one pop-up through; the pattern still blocks the next.
    ASSERT_NE(pageOpens(w, "http://ads.example/again.html"), nullptr);
    settle();
    EXPECT_EQ(pages->count(), 2) << "the next one is blocked again";
}

TEST_F(PageWindowsTest, FilteBlankNeverHandsOutAWindowThePopUpListIsClosing)
{
    s().filteBlank = true;
    s().popups = {"http://ads.example/*"};
    pages->popups().reload();
    CChildFrame* opener = open("http://opener/", true);
    settle();
    ASSERT_NE(pageOpens(opener, "http://ads.example/pop.html"), nullptr);
    // The kept-back window is still on its way out. filteBlank must not hand it to the next
    // request, or the wanted page would be closed with it.
    clock += 0.1;  // the closing window has no address yet and is younger than 0.25 s
    ASSERT_NE(pageOpens(opener, "http://wanted/"), nullptr);
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://opener/", "http://wanted/"})) << "the wanted pop-up keeps its tab";
}

TEST_F(PageWindowsTest, TheDuplicateFilterChecksOnlyTheFirstNavigation)
{
    s().enableDupFilter = true;
    CChildFrame* shown = open("http://shown/", true);
    CChildFrame* w = open("http://page/", true);
    settle();
    // The new window's first navigation goes to an address a tab already shows, so it is closed:
    // the count stays 2.
    pageOpens(w, "http://shown/");
    settle();
    EXPECT_EQ(pages->count(), 2) << "a window for a page already shown closes unseen";

    page::ScriptedBrowser* fresh = pageOpens(w, "http://new/");
    settle();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pages->count(), 3);
    // fresh passed the check at its own address; true means its later navigation to the shown
    // address went ahead.
    EXPECT_TRUE(fresh->playLoad("http://shown/", "again")) << "a second navigation is never checked";
    Q_UNUSED(shown);
}

TEST_F(PageWindowsTest, WithActiveNewTheDuplicateFilterBringsTheShownTabForward)
{
    s().enableDupFilter = true;
    CChildFrame* shown = open("http://shown/", true);
    CChildFrame* w = open("http://page/", true);
    settle();
    // The same request twice; only activeNew decides whether the tab already showing the address,
    // index 0, comes forward or w at index 1 keeps the front.
    for (bool activeNew : {false, true}) {
        pages->activate(w);
        settle();
        s().activeNew = activeNew;
        pageOpens(w, "http://shown/");
        settle();
        EXPECT_EQ(pages->count(), 2) << "the pop-up closes unseen";
        EXPECT_EQ(pages->activeWindow(), activeNew ? shown : w) << activeNew;
        EXPECT_EQ(pages->tabs().bar()->currentIndex(), activeNew ? 0 : 1) << activeNew;
    }
}

TEST_F(PageWindowsTest, TheListIsCheckedAgainWhenThePageHasFinished)
{
    CChildFrame* w = open("http://start/", true);
    settle();
    // The list changes after the page loaded; the address given at documentComplete matches the
    // new pattern, so the only window closes: count 0.
    s().popups = {"http://redirected/*"};
    pages->popups().reload();
    browserOf(w)->location = "http://redirected/end";
    emit w->view()->browser()->documentComplete("http://redirected/end");
    settle();
    EXPECT_EQ(pages->count(), 0);
}

TEST_F(PageWindowsTest, TheAutomaticFilterAllowsOneWindowPerClick)
{
    s().enableAutoFilter = true;
    CChildFrame* w = open("http://page/", true);
    settle();
    ASSERT_TRUE(w->view()->autoFilter());
    // 10 of 100 marks the page as loading, and there has been no press, so the request is refused.
    emit w->view()->browser()->progressChange(10, 100);  // still loading
    EXPECT_EQ(pageOpens(w, "http://a/"), nullptr) << "no click, loading: refused";

    // A press, then 0.4 s: this click allows one window.
    w->view()->recordPress(Qt::LeftButton, {5, 5});
    clock += 0.4;
    int whileDeciding = -1;  // what a crash in the middle of the decision would leave behind
    // busyAsked runs while the decision is being made. Reading the settings file then finds
    // InAutoFilter at 1; after the decision it is back at 0.
    browserOf(w)->busyAsked = [&] {
        whileDeciding = platform::PrivateProfile(store.paths().ini).readInt("Settings", "InAutoFilter", -1);
    };
    EXPECT_NE(pageOpens(w, "http://b/"), nullptr);
    EXPECT_EQ(whileDeciding, 1) << "the file says a decision is under way";
    browserOf(w)->busyAsked = nullptr;
    // Loading again and no new press: the click was spent on the window for b, so c is refused.
    emit w->view()->browser()->progressChange(10, 100);
    EXPECT_EQ(pageOpens(w, "http://c/"), nullptr) << "the click was used up";
    EXPECT_EQ(platform::PrivateProfile(store.paths().ini).readInt("Settings", "InAutoFilter", -1), 0);
}

TEST_F(PageWindowsTest, AddingAWindowToThePopUpListClosesIt)
{
    CChildFrame* w = open("http://annoying/", true);
    settle();
    // The true answers the question made of the address and kAddQuestion; the address goes on the
    // list as it stands and its window closes.
    prompter.answers = {true};
    frame->runCommand(cmd::AddToPopupFilter);
    settle();
    EXPECT_EQ(s().popups, QStringList{"http://annoying/"});
    EXPECT_EQ(prompter.asked.last(), QString("http://annoying/") + filter::FilterCommands::kAddQuestion);
    EXPECT_EQ(pages->count(), 0);
    Q_UNUSED(w);
}

TEST_F(PageWindowsTest, AutoRefreshSkipsTheWindowInFrontAndResumesBehindIt)
{
    CChildFrame* a = open("http://a/", true);
    CChildFrame* b = open("http://b/");
    settle();
    ASSERT_EQ(pages->activeWindow(), a);
    // The tab command acts on the right-clicked tab 0, which is also the active window.
    pages->tabs().setRightClickedTab(0);
    frame->runCommand(cmd::TabAutoRefresh);  // "Use Auto Refresh" of the tab menu
    ASSERT_TRUE(a->view()->controls()->autoRefresh());
    // refreshTick is driven by hand. While the window is in front it sends its browser nothing;
    // once b is in front the refresh goes out.
    a->view()->controls()->refreshTick();
    EXPECT_FALSE(browserOf(a)->commands.contains("refresh 3")) << "never the window in front";
    pages->activate(b);
    settle();
    a->view()->controls()->refreshTick();
    EXPECT_TRUE(browserOf(a)->commands.contains("refresh 3"));

    // Two prompts for the frequency: 0 is refused and the interval stays at 60; 30 is taken and
    // also written to the autoRefresh setting.
    prompter.inputs = {QString("0"), QString("30")};
    frame->runCommand(cmd::TabRefreshFrequency);
    EXPECT_EQ(a->view()->controls()->refreshInterval(), 60) << "0 is refused";
    frame->runCommand(cmd::TabRefreshFrequency);
    EXPECT_EQ(a->view()->controls()->refreshInterval(), 30);
    EXPECT_EQ(s().autoRefresh, 30);
}

TEST_F(PageWindowsTest, ScrollingAfterDownloadingWaitsForThePage)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    page::PageControls* c = w->view()->controls();
    // After-download mode turned on while the page is at 40 of 100, so asking for auto scroll does
    // not start it yet.
    c->setAfterDownload(true);
    emit w->view()->browser()->progressChange(40, 100);
    c->setAutoScroll(true);
    EXPECT_FALSE(c->scrolling());
    // Only full progress plus documentComplete start the scroll, at an interval of 126.
    emit w->view()->browser()->progressChange(100, 100);
    emit w->view()->browser()->documentComplete("http://page/");
    EXPECT_TRUE(c->scrolling());
    EXPECT_EQ(c->currentInterval(), 126);
    // The speed command two after ScrollSlow sets 42; each tick then runs a script that scrolls
    // down by one pixel.
    frame->runCommand(cmd::ScrollSlow + 2);
    EXPECT_EQ(c->currentInterval(), 42);
    c->scrollTick();
    EXPECT_EQ(browserOf(w)->scripts.last(), "window.scrollBy(0,1)");
}

TEST_F(PageWindowsTest, DownloadControlSwitchesTheEngineAndReloads)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    page::ScriptedBrowser* b = browserOf(w);
    EXPECT_TRUE(b->switches.images);
    // Turning images off flips the browser's switch and clears the command's check, and a refresh
    // command goes to the browser at once.
    frame->runCommand(cmd::LoadImages);
    EXPECT_FALSE(b->switches.images);
    EXPECT_FALSE(frame->router().state(cmd::LoadImages).checked);
    EXPECT_TRUE(b->commands.contains("refresh 0"));
    b->commands.clear();
    frame->runCommand(cmd::AllowJava);
    EXPECT_TRUE(b->commands.isEmpty()) << "Java takes effect at the next load";
    EXPECT_FALSE(frame->router().state(cmd::AllowJava).checked);

    // A window opened from this one starts with its flags.
    page::CWebBrowser2* child = nullptr;
    bool cancel = true;
    // cancel starts true; the assertion shows the request was accepted. The child browser starts
    // with the opener's switches, so its images are off as well.
    emit b->newWindow(&child, &cancel);
    ASSERT_FALSE(cancel);
    EXPECT_FALSE(static_cast<page::ScriptedBrowser*>(child)->switches.images);
}

TEST_F(PageWindowsTest, GesturesOnThePage)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    QWidget* surface = w->view()->browser()->widget();
    // Events go straight to the browser's widget, with the global position mapped from the widget
    // position, as a real mouse would give them.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, surface->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &e);
    };
    // Right press at 200,100, move to 150,102, release: 50 pixels left and 2 down reads as a
    // leftward gesture, run as back, and the press is held back from the page.
    send(QEvent::MouseButtonPress, {200, 100}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {150, 102}, Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {150, 102}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(browserOf(w)->commands.contains("back")) << "L goes back";
    EXPECT_TRUE(browserOf(w)->surface()->pressed.isEmpty()) << "the page never sees a gesture";

    browserOf(w)->commands.clear();
    // Press and release at the same point: no gesture, so no command is run and the press reaches
    // the page.
    send(QEvent::MouseButtonPress, {200, 100}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {200, 100}, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(browserOf(w)->commands.isEmpty()) << "a plain right click is the page's";
    EXPECT_EQ(browserOf(w)->surface()->pressed, QList<Qt::MouseButton>{Qt::RightButton})
        << "and reaches the page, so that its own menu appears";
}

TEST_F(PageWindowsTest, ColoursAndBrowseModes)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    // Red 10, green 0, blue 255 is stored as the hex text #0a00ff, and the same text is put into
    // the page by script.
    prompter.colors = {QColor(10, 0, 255)};
    frame->runCommand(cmd::ChooseBackgroundColor);
    EXPECT_EQ(s().bgColor, "#0a00ff");
    EXPECT_TRUE(browserOf(w)->scripts.last().contains("#0a00ff"));

    // News mode turns on both new-window settings and moves the check from Standard to News.
    frame->runCommand(cmd::BrowseModeNews);
    EXPECT_TRUE(s().addressInNewWindow);
    EXPECT_TRUE(s().linkInNewWindow);
    EXPECT_TRUE(frame->router().state(cmd::BrowseModeNews).checked);
    EXPECT_FALSE(frame->router().state(cmd::BrowseModeStandard).checked);
}

TEST_F(PageWindowsTest, TheWindowMenuListsTheTabs)
{
    open("http://one/", true);
    open("http://two/", true);
    settle();
    QMenu* menu = frame->menus()->findMenu(cmd::MenuId::Window);
    ASSERT_NE(menu, nullptr);
    // The menu builds its window list when it is about to show, numbering the tabs with
    // accelerators in tab order.
    emit menu->aboutToShow();
    QStringList listed;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            listed.clear();  // the list stands after the last separator
        else
            listed << a->text();
    }
    EXPECT_EQ(listed, (QStringList{"&1 http://one/", "&2 http://two/"}));
    // The first item of the window list selects tab 0.
    frame->runCommand(cmd::WindowListFirst);
    settle();
    EXPECT_EQ(pages->tabs().bar()->currentIndex(), 0);
}

TEST_F(PageWindowsTest, CtrlNAndCtrlWFromTheKeyboard)
{
    // Shortcut keys only reach an active frame, so the test waits until the window system makes it
    // active.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    settle();
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    settle();
    ASSERT_EQ(pages->count(), 2);
    // Ctrl+W is sent to the page's browser widget, so the shortcut must work while the page has
    // the focus.
    QTest::keyClick(pages->activeWindow()->view()->browser()->widget(), Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(pages->count(), 1);
    // Ctrl+W took its widget away before Ctrl was let go: let it go, so later tests see no key held.
    QTest::keyRelease(frame.get(), Qt::Key_Control);
}

TEST_F(PageWindowsTest, AWindowClosedWhileItsPasswordIsAskedIsNeverUsedAgain)
{
    open("http://a/", true);
    CChildFrame* b = open("http://b/", true);
    open("http://c/", true);
    settle();
    // b, at index 1, becomes the protected window.
    pages->tabs().setRightClickedTab(1);
    prompter.inputs = {QString("pw")};
    frame->runCommand(cmd::TabProtect);  // "Protect this Tab"
    ASSERT_TRUE(b->isProtected());

    // Close All: the active window goes first and hands the activation to the protected one;
    // the others close while a password question would be open, then it is cancelled.
    s().sequence = 2;
    s().confirmCloseAll = true;
    prompter.asked.clear();
    prompter.answers = {true};
    // Runs while any question is open; during the password question it keeps events running until
    // every window has closed.
    prompter.whileAsking = [this] {
        if (prompter.asked.last() == "Input Password")
            modalPause([this] { return pages->count() == 0; });
    };
    frame->runCommand(cmd::CloseAll);
    // Unlike settle, waitFor keeps running events until the MDI area is empty.
    ASSERT_TRUE(waitFor([&] { return frame->mdiArea()->subWindowList().isEmpty(); }));
    EXPECT_FALSE(prompter.asked.contains("Input Password")) << "a window on its way out asks nothing";
    // All three windows, the protected one included, are recorded for Undo Close.
    EXPECT_EQ(pages->closedRing().size(), 3);

    // A protected window that something else closes while its question is open.
    prompter.whileAsking = nullptr;
    open("http://d/", true);
    CChildFrame* e = open("http://e/", true);
    settle();
    pages->tabs().setRightClickedTab(0);
    prompter.inputs = {QString("pw")};
    frame->runCommand(cmd::TabProtect);
    // A guarded pointer, so the test can see the window deleted instead of holding a dangling
    // pointer.
    const QPointer<CChildFrame> d = pages->tabs().bar()->windowAt(0);
    ASSERT_TRUE(d->isProtected());
    // The close is queued with d as the timer's context and runs inside the password question's
    // modal pause; after the window is gone the question ends as cancelled.
    prompter.whileAsking = [&] {
        QTimer::singleShot(0, d, [&] { d->close(); });
        modalPause([&] { return d.isNull(); });
    };
    pages->tabs().selectTab(0);  // asks for the password; the answer is Cancel
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(tabAddresses(), QStringList{"http://e/"});
    EXPECT_EQ(pages->activeWindow(), e);
}

TEST_F(PageWindowsTest, ClosingTwiceClosesOnce)
{
    CChildFrame* a = open("http://a/", true);
    CChildFrame* b = open("http://b/", true);
    settle();
    for (CChildFrame* w : {a, b}) {
        // Each window in turn is the right-clicked tab that the protect command acts on.
        pages->tabs().setRightClickedTab(pages->tabs().bar()->findWindow(w));
        prompter.inputs = {QString("pw")};
        frame->runCommand(cmd::TabProtect);  // "Protect this Tab"
        ASSERT_TRUE(w->isProtected());
    }
    ASSERT_EQ(pages->activeWindow(), b);
    prompter.inputs = {QString("pw")};  // for the protected window that comes in front
    frame->runCommand(cmd::Close);  // two quick Ctrl+W
    frame->runCommand(cmd::Close);
    // Three close requests for b, two routed and one direct, end in one close: one window is left
    // and the ring has one entry.
    b->close();  // and a third request that reaches the window at once
    settle();
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->closedRing().size(), 1) << "listed once under Undo Close";
    prompter.told.clear();
    frame->runCommand(cmd::MinimizeWindow);
    EXPECT_EQ(prompter.told, QStringList{kProtectedMinimize}) << "one protected window is still open";

    // A menu item of a slot that holds no entry (the menu was built before) opens nothing and
    // keeps the entry that is there.
    int emptySlot = 0;
    while (pages->closedRing().holds(emptySlot))
        ++emptySlot;
    frame->runCommand(cmd::UndoCloseFirst + emptySlot);
    settle();
    EXPECT_EQ(pages->count(), 1);
    ASSERT_EQ(pages->closedRing().size(), 1);
    // The entry kept through the empty-slot item still comes back with Undo Close, after a.
    frame->runCommand(cmd::UndoClose);
    settle();
    EXPECT_EQ(tabAddresses(), (QStringList{"http://a/", "http://b/"}));
}

namespace {

// A piece of the page area that takes drops, as the engine's widgets do.
struct DropTarget : QWidget {
    QStringList dropped;
    explicit DropTarget(QWidget* parent) : QWidget(parent) { setAcceptDrops(true); }
    // Accepting the drag enter lets the drop event follow.
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override
    {
        dropped << e->mimeData()->text();
        e->acceptProposedAction();
    }
};

}  // namespace

TEST_F(PageWindowsTest, ScriptAndLocalDropsNeverReachThePageArea)
{
    CChildFrame* w = open("http://bank.example/", true);
    settle();
    auto* target = new DropTarget(w->view()->browser()->widget());
    target->show();
    // Sends a drag enter and a drop with the text straight to the target and reports whether the
    // text got through.
    auto drop = [&](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return target->dropped.contains(text);
    };
    // Script and data addresses are stopped whatever their case or leading space.
    for (const char* refused : {"javascript:alert(1)", " JavaScript:alert(1)", "JAVASCRIPT:x", "data:text/html,x"})
        EXPECT_FALSE(drop(refused)) << refused;
    EXPECT_TRUE(drop("/data/x.html")) << "local files are the user's own without Secure";
    // With secure on, local files in each form given, a plain path, a file address and a
    // home-relative path, are stopped, while a web address still passes.
    s().secure = true;
    for (const char* refused : {"/data/y.html", "file:///etc/passwd", "~/x.html"})
        EXPECT_FALSE(drop(refused)) << refused;
    EXPECT_TRUE(drop("http://other.example/"));
}

namespace {

// The text a tooltip shows: it takes what looks like markup for markup.
QString shownByToolTip(const QString& tip)
{
    // A tooltip treats text that Qt guesses to be rich as markup, so this returns what the user
    // would read; a title shown as markup would compare unequal to the raw title.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace

TEST_F(PageWindowsTest, PageTitlesShowAsWrittenAndTakeNoKeys)
{
    const QString markup = "<h1 style=color:red>WARNING</h1>";
    // If this reached a menu or tab unescaped, the & would make Z a mnemonic, Alt+Z.
    const QString rock = "Rock &Zone";
    CChildFrame* w = open("http://rock.example/", true);
    settle();
    // The history lists hold the title, so the Back and Forward drop-downs show it.
    browserOf(w)->back = {rock};
    browserOf(w)->forward = {rock};
    browserOf(w)->playLoad("http://rock.example/", rock);
    CChildFrame* m = open("http://markup.example/", false);
    settle();
    browserOf(m)->playLoad("http://markup.example/", markup);
    // Makes the tab list rebuild its tooltips now, instead of waiting for its own time.
    pages->handleFrameMessage(WM_TABS_REFRESH_TIPS, {});

    const QKeySequence altZ(Qt::ALT | Qt::Key_Z);
    CTabBarCtrl* tabs = pages->tabs().bar();
    const int r = tabs->findWindow(w), k = tabs->findWindow(m);
    EXPECT_EQ(shownByToolTip(tabs->tabToolTip(r)), rock);
    EXPECT_EQ(shownByToolTip(tabs->tabToolTip(k)), markup);
    EXPECT_NE(QKeySequence::mnemonic(tabs->tabText(r)), altZ) << tabs->tabText(r).toStdString();
    // On the tab the & is doubled, so it shows as one & and gives no key.
    EXPECT_TRUE(tabs->tabText(r).contains("Rock &&Zone"));

    // The Window list, the Back and Forward drop-downs and Undo Close.
    QMenu* windows = frame->menus()->findMenu(cmd::MenuId::Window);
    ASSERT_NE(windows, nullptr);
    emit windows->aboutToShow();
    QStringList items;
    for (QAction* a : windows->actions())
        items << a->text();
    QStringList historyItems;
    // Only the Back and Forward buttons that have a drop-down; showing each menu builds its
    // history items.
    for (QAction* a : frame->bars()->band(cmd::ToolBar)->actions()) {
        const int id = a->data().toInt();
        auto* button = qobject_cast<QToolButton*>(frame->bars()->band(cmd::ToolBar)->widgetForAction(a));
        if ((id != cmd::Back && id != cmd::Forward) || !button || !button->menu())
            continue;
        emit button->menu()->aboutToShow();
        for (QAction* item : button->menu()->actions())
            historyItems << item->text();
    }
    // One item from each drop-down.
    EXPECT_EQ(historyItems.size(), 2);
    // Closing the window puts its title on the Undo Close menu.
    w->close();
    settle();
    QMenu* undo = frame->menus()->findMenu(cmd::MenuId::UndoClose);
    ASSERT_NE(undo, nullptr);
    QStringList undoItems;
    for (QAction* a : undo->actions())
        undoItems << a->text();
    // Each of the three lists must mention the title, and none of their items may take Alt+Z.
    for (const QStringList& list : {items, historyItems, undoItems}) {
        bool found = false;
        for (const QString& text : list) {
            found = found || text.contains("Rock");
            EXPECT_NE(QKeySequence::mnemonic(text), altZ) << text.toStdString();
        }
        EXPECT_TRUE(found) << list.join(" | ").toStdString();
    }
}

TEST_F(PageWindowsTest, MessageBoxesShowPageTextsAsWritten)
{
    ui::DialogPrompter dialogs(frame.get());
    // Starts as rich text, so if no box is found the ASSERT leaves it unchanged and the check
    // below fails.
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // The timer fires once the box's own event loop runs; it reads the format and text, then
    // closes the box so inform returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->close();
    });
    dialogs.inform("Title: <h1 style=color:red>WARNING</h1>");
    EXPECT_EQ(format, Qt::PlainText) << shown.toStdString();
}

TEST_F(PageWindowsTest, TheScrollTextCommandSwitchesTheFilter)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    ASSERT_TRUE(frame->router().state(cmd::NoScrollText).enabled);
    EXPECT_FALSE(frame->router().state(cmd::NoScrollText).checked);
    // The command flips disScrollText and its check; a second run turns the filter off again and
    // the page's text shows.
    frame->runCommand(cmd::NoScrollText);
    EXPECT_TRUE(s().disScrollText);
    EXPECT_TRUE(frame->router().state(cmd::NoScrollText).checked);
    emit w->view()->browser()->statusTextChange("Welcome to my page!!!");
    EXPECT_NE(frame->statusBar()->currentMessage(), "Welcome to my page!!!") << "a page's scroll text is dropped";
    frame->runCommand(cmd::NoScrollText);
    emit w->view()->browser()->statusTextChange("Welcome to my page!!!");
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Welcome to my page!!!");
}

TEST_F(PageWindowsTest, APadlockShowsWhileTheActivePageCameOverHttps)
{
    // The pane follows the scheme of the active page: shown for the https page, hidden when the
    // http page comes in front, back with the https page, hidden once it loads an http address.
    auto* padlock = frame->statusBar()->findChild<QLabel*>("SecurePane");
    ASSERT_NE(padlock, nullptr);
    CChildFrame* secure = open("https://bank.example/", true);
    settle();
    EXPECT_TRUE(padlock->isVisibleTo(frame.get()));
    CChildFrame* plain = open("http://news.example/", true);
    settle();
    EXPECT_FALSE(padlock->isVisibleTo(frame.get()));
    pages->activate(secure);
    settle();
    EXPECT_TRUE(padlock->isVisibleTo(frame.get()));
    browserOf(secure)->playLoad("http://bank.example/logout", "Out");
    EXPECT_FALSE(padlock->isVisibleTo(frame.get())) << "the page left https";
    Q_UNUSED(plain);
}

TEST_F(PageWindowsTest, OnlyTheActivePageReachesTheStatusBarAndTheAddressBox)
{
    auto* padlock = frame->statusBar()->findChild<QLabel*>("SecurePane");
    auto* progress = frame->statusBar()->findChild<QProgressBar*>();
    ASSERT_NE(padlock, nullptr);
    ASSERT_NE(progress, nullptr);
    CChildFrame* front = open("http://front.example/", true);
    settle();
    CChildFrame* behind = open("http://behind.example/", false);
    settle();
    ASSERT_EQ(pages->activeWindow(), front);
    const QString status = frame->statusBar()->currentMessage();

    // Nothing the page behind plays, an https load, progress or status text, may change the panes,
    // the message or the address box the front page set.
    browserOf(behind)->playLoad("https://behind.example/secure", "Behind");
    emit behind->view()->browser()->progressChange(30, 100);
    emit behind->view()->browser()->statusTextChange("http://behind.example/hovered");
    EXPECT_FALSE(padlock->isVisibleTo(frame.get())) << "the page behind came over https";
    EXPECT_FALSE(progress->isVisibleTo(frame.get())) << "the page behind is loading";
    EXPECT_EQ(frame->statusBar()->currentMessage(), status);
    EXPECT_EQ(frame->bars()->addressBox()->currentText(), "http://front.example/");

    // The front page's progress is shown, with its value.
    emit front->view()->browser()->progressChange(40, 100);
    EXPECT_TRUE(progress->isVisibleTo(frame.get())) << "the page in front is loading";
    EXPECT_EQ(progress->value(), 40);
}

TEST_F(PageWindowsTest, TabClickActionsSaveThePage)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    emit browserOf(w)->titleChange("Report");
    pages->tabs().runClickAction(0, 3);  // Save HTML, without asking
    settle();
    ASSERT_FALSE(browserOf(w)->commands.filter("save ").isEmpty());
    // The saved file's name comes from the title set just before.
    EXPECT_TRUE(browserOf(w)->commands.filter("save ").last().endsWith("Report.htm"));

    // Action 4: Auto Save of the clicked tab's page (the tab menu's command, on that tab).
    open("http://other/", true);
    settle();
    // The table stands in for the page saver's and lives as long as the frame that routes to it.
    auto autoSaved = std::make_shared<int>(-1);
    auto* saver = new command::CommandTable;
    saver->add({{cmd::TabAutoSave, [this, autoSaved] { *autoSaved = pages->tabs().rightClickedTab(); }, {}}});
    QObject::connect(frame.get(), &QObject::destroyed, [saver] { delete saver; });
    ASSERT_TRUE(frame->addCommandTable(saver));
    // Click action 4 on tab 1 runs TabAutoSave with the right-clicked tab set to 1, which the
    // table records.
    pages->tabs().runClickAction(1, 4);
    settle();
    EXPECT_EQ(*autoSaved, 1);
}

TEST_F(PageWindowsTest, TheSystemButtonsFollowTheWindowCount)
{
    // Finds a system button by its text, or nullptr.
    auto button = [&](const char* text) -> QToolButton* {
        for (QToolButton* b : frame->bars()->band(cmd::SystemButtonsBand)->findChildren<QToolButton*>())
            if (b->text() == QLatin1String(text))
                return b;
        return nullptr;
    };
    ASSERT_NE(button("Next Window"), nullptr);
    ASSERT_NE(button("Close"), nullptr);
    // Close needs a window and Next Window needs two; both follow as windows open and close.
    EXPECT_FALSE(button("Close")->isEnabled()) << "no window";
    open("http://one/", true);
    settle();
    EXPECT_TRUE(button("Close")->isEnabled());
    EXPECT_FALSE(button("Next Window")->isEnabled()) << "one window";
    CChildFrame* two = open("http://two/", true);
    settle();
    EXPECT_TRUE(button("Next Window")->isEnabled());
    two->close();
    settle();
    EXPECT_FALSE(button("Next Window")->isEnabled());
    frame->runCommand(cmd::Close);
    settle();
    EXPECT_FALSE(button("Close")->isEnabled());
}

TEST_F(PageWindowsTest, TileHorizontalStacksTheWindowsTileVerticalSetsThemSideBySide)
{
    open("http://one/", true);
    open("http://two/", true);
    settle();
    const QRect area = frame->mdiArea()->viewport()->rect();
    const QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    // Horizontal tiling: full-width windows, the first ending above the second. Vertical tiling:
    // full-height windows, side by side. Both measured against the MDI viewport.
    frame->runCommand(cmd::TileHorizontal);
    EXPECT_EQ(windows[0]->geometry().width(), area.width());
    EXPECT_EQ(windows[1]->geometry().width(), area.width());
    EXPECT_LT(windows[0]->geometry().bottom(), windows[1]->geometry().top());
    frame->runCommand(cmd::TileVertical);
    EXPECT_EQ(windows[0]->geometry().height(), area.height());
    EXPECT_EQ(windows[1]->geometry().height(), area.height());
    EXPECT_LT(windows[0]->geometry().right(), windows[1]->geometry().left());
}

TEST_F(PageWindowsTest, LockHomepagePutsTheHomePageBackWhenAPageHasFinished)
{
    using Root = platform::Registry::Root;
    const QString key = QString::fromUtf8(settings::kBrowserMainKey);
    // Written before SetUp, so the new frame reads it as its home page at start-up.
    registry.createKey(Root::CurrentUser, key);
    registry.writeString(Root::CurrentUser, key, "Start Page", "http://home.example/");
    SetUp();  // a run that starts with this home page
    CChildFrame* w = open("http://page/", true);
    settle();
    // Each round the start page is changed and a page then finishes loading; with lockHomepage on
    // the home page read at start-up is written back, with it off the change stays.
    for (bool locked : {false, true}) {
        s().lockHomepage = locked;
        registry.writeString(Root::CurrentUser, key, "Start Page", "http://changed.example/");
        browserOf(w)->playLoad("http://page/next", "Next");
        EXPECT_EQ(registry.readString(Root::CurrentUser, key, "Start Page"),
                  locked ? "http://home.example/" : "http://changed.example/")
            << locked;
    }
}

TEST_F(PageWindowsTest, APageAsksOneDialogAtATimeAndCanBeStopped)
{
    CChildFrame* w = open("http://flood.example/", true);
    CChildFrame* other = open("http://other.example/", false);
    settle();
    page::CWebBrowser2* b = w->view()->browser();
    // Each call asks to add a favorite from the same page.
    auto call = [&] { emit b->externalCall("addFavorite", {"http://x/", "X"}, "http://flood.example"); };
    auto alert = [&](CChildFrame* on) {
        // accepted starts false, so a true result shows the alert was answered without waiting.
        page::PageDialog d{page::PageDialog::Alert, "http://page", "again", {}, false};
        emit on->view()->browser()->pageDialog(&d);
        return d.accepted;
    };

    // While the first notice is open the page calls a thousand times more and alerts: none
    // of them raises another dialog, the alerts are answered at once, and the rest of the
    // program goes on.
    prompter.holdNotices = true;
    call();
    for (int i = 0; i < 1000; ++i)
        call();
    EXPECT_TRUE(alert(w)) << "the page does not wait for an alert";
    EXPECT_EQ(prompter.pageAsked.size(), 1);
    // Run while the page's notice is held open.
    frame->runCommand(cmd::NewBlank);
    EXPECT_EQ(pages->count(), 3) << "a new window opened while the page's dialog was open";
    pages->activate(other);
    EXPECT_EQ(pages->activeWindow(), other) << "and another tab could be chosen";
    EXPECT_TRUE(alert(other));
    EXPECT_EQ(prompter.pageAsked.size(), 2) << "another page has its own dialogs";
    prompter.openNotices.pop_back();  // (that page's notice stays open)

    // From the second dialog on, the page's dialogs can be stopped.
    prompter.dismissNotice(false);
    call();
    ASSERT_EQ(prompter.pageAsked.size(), 3);
    EXPECT_TRUE(prompter.pageAsked[2].endsWith("[stop]"));
    // Closed with stop chosen: a thousand more calls and a confirmation show nothing, and the
    // confirmation counts as cancelled although it started accepted.
    prompter.dismissNotice(true);
    for (int i = 0; i < 1000; ++i)
        call();
    page::PageDialog confirm{page::PageDialog::Confirm, "http://flood.example", "Sure?", {}, true};
    emit b->pageDialog(&confirm);
    EXPECT_EQ(prompter.pageAsked.size(), 3) << "a stopped page shows no more dialogs";
    EXPECT_FALSE(confirm.accepted) << "and its confirmations count as cancelled";

    // Questions of another page wait for their answer.
    page::PageDialog prompt{page::PageDialog::Prompt, "http://other.example", "Name?", "me", false};
    prompter.holdNotices = false;
    CChildFrame* third = open("http://third.example/", false);
    settle();
    // The prepared answer accepts with "you", which replaces the suggestion "me".
    prompter.pageAnswers = {ui::PageAnswer{true, "you", false}};
    emit third->view()->browser()->pageDialog(&prompt);
    EXPECT_TRUE(prompt.accepted);
    EXPECT_EQ(prompt.value, "you");
}

TEST_F(PageWindowsTest, AWindowClosedWhileItsPageAsksIsLeftAlone)
{
    CChildFrame* w = open("http://asks.example/", true);
    open("http://stays.example/", false);
    settle();
    const QPointer<CChildFrame> gone(w);
    // Queues the window's close with it as the timer's context and keeps events running inside the
    // question until the window is gone.
    prompter.whileAsking = [&] {
        QTimer::singleShot(0, w, [&] { w->close(); });
        modalPause([&] { return gone.isNull(); });
    };
    page::PageDialog confirm{page::PageDialog::Confirm, "http://asks.example", "Leave?", {}, false};
    // The prepared answer would accept; the question still returns not accepted because its window
    // went.
    prompter.pageAnswers = {ui::PageAnswer{true, {}, false}};
    page::CWebBrowser2* b = w->view()->browser();
    const QPointer<page::CWebBrowser2> browserGone(b);
    emit b->pageDialog(&confirm);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(confirm.accepted) << "the page went: its question counts as cancelled";
    EXPECT_EQ(tabAddresses(), QStringList{"http://stays.example/"});
}

TEST_F(PageWindowsTest, WindowsAPageOpensWithoutAClickAreCapped)
{
    // Auto filter and pop-up list are off, so only the script-window cap acts on these requests.
    s().enableAutoFilter = false;
    s().enablePop = false;
    s().maxWins = 5;
    CChildFrame* w = open("http://loop.example/", true);
    settle();
    auto opens = [&] { return pageOpens(w, "http://opened.example/") != nullptr; };
    int opened = 0;
    // All 1000 attempts come within one clock second, since the clock is not moved; the status
    // message must report 997 refused.
    for (int i = 0; i < 1000; ++i)
        opened += opens() ? 1 : 0;
    EXPECT_EQ(opened, page::ScriptWindowCap::kPerSecond) << "a loop at load gets a few windows a second";
    EXPECT_TRUE(frame->statusBar()->currentMessage().contains("Refused 997")) << frame->statusBar()->currentMessage().toStdString();

    // A recorded press lets one more window through despite the cap, and only one.
    w->view()->recordPress(Qt::LeftButton, QPoint(5, 5));  // a user's click: one window
    EXPECT_TRUE(opens());
    EXPECT_FALSE(opens());

    // Five more clock seconds of ten requests each; the window total must still stay at maxWins 5.
    for (int second = 0; second < 5; ++second) {
        clock += 1.0;
        for (int i = 0; i < 10; ++i)
            opens();
    }
    settle();
    EXPECT_EQ(pages->windowCount(), 5) << "never more than MaxWins windows";
}

TEST_F(PageWindowsTest, TheBossKeyGuardsTheProtectedWindowThatWasInFront)
{
    open("http://a/", true);
    settle();
    pages->tabs().setRightClickedTab(0);
    prompter.inputs = {QString("pw")};
    frame->runCommand(cmd::TabProtect);  // "Protect this Tab"
    // Hides the frame while the protected window is in front.
    frame->runCommand(cmd::Hidden);
    settle();
    ASSERT_FALSE(frame->isVisible());
    prompter.asked.clear();
    prompter.inputs = {QString("pw")};
    // The boss key brings the frame back after one password question, not minimised.
    frame->onBossKey();
    settle();
    EXPECT_EQ(prompter.asked, QStringList{"Input Password"}) << "asked once, although no window is active while hidden";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized());
}

TEST_F(PageWindowsTest, ANegativeIntervalInTheFileStillOpensTheWholeBatch)
{
    // An Interval of -5 is written into the settings file before SetUp reads it.
    platform::PrivateProfile::edit(store.paths().ini, [](platform::PrivateProfile& p) {
        p.writeString("Settings", "Interval", "-5");
    });
    SetUp();  // a frame that read the file
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QString("http://g%1/").arg(i);
    // The ten addresses must still all open, with the pending-open list empty within 5000 ms.
    pages->openBatch(ten, false);
    ASSERT_TRUE(waitFor([&] { return frame->pendingOpenCount() == 0; }, 5000)) << "the pending-open list stalled";
    settle();
    EXPECT_EQ(pages->count(), 10);
}

TEST_F(PageWindowsTest, OnlyThePagesOnScreenAreVisibleToTheEngine)
{
    CChildFrame* first = open("http://first/", true);
    CChildFrame* second = open("http://second/");
    CChildFrame* third = open("http://third/");
    settle();
    ASSERT_EQ(pages->activeWindow(), first);
    // Only the active window's page counts as visible to the engine; pages opened behind it do
    // not, yet they still load and name their windows.
    EXPECT_TRUE(browserOf(first)->pageVisible);
    EXPECT_FALSE(browserOf(second)->pageVisible) << "a page opened behind the active one";
    EXPECT_FALSE(browserOf(third)->pageVisible);
    EXPECT_EQ(third->windowTitle(), "http://third/") << "a hidden page still loads and names its tab";

    // Selecting a tab moves visibility to its page alone.
    pages->tabs().selectTab(pages->tabs().bar()->findWindow(third));
    settle();
    EXPECT_TRUE(browserOf(third)->pageVisible);
    EXPECT_FALSE(browserOf(first)->pageVisible);
    EXPECT_FALSE(browserOf(second)->pageVisible);

    // Windows that do not fill the client area are all on screen, but for minimised ones.
    third->showNormal();
    second->showMinimized();
    settle();
    EXPECT_TRUE(browserOf(first)->pageVisible);
    EXPECT_FALSE(browserOf(second)->pageVisible);
    EXPECT_TRUE(browserOf(third)->pageVisible);
}

TEST_F(PageWindowsTest, TabKeysWalkTheTabsInTabOrderAndWrap)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    for (const char* url : {"http://one/", "http://two/", "http://three/", "http://four/"})
        open(url, true);
    settle();
    ASSERT_EQ(pages->count(), 4);
    pages->tabs().selectTab(0);
    settle();
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;  // the tab selected after the press
    };
    // Ctrl+Tab and Ctrl+PageDown step forward, wrapping from 3 to 0; Ctrl+Shift+Backtab and
    // Ctrl+PageUp step back, wrapping from 0 to 3; Ctrl+digit picks by number from 1.
    const Press presses[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_PageDown, Qt::ControlModifier, 3},
        {Qt::Key_Tab, Qt::ControlModifier, 0},  // past the last tab: the first
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_1, Qt::ControlModifier, 0},
        {Qt::Key_3, Qt::ControlModifier, 2},
        {Qt::Key_9, Qt::ControlModifier, 3},  // Ctrl+9: the last tab
        {Qt::Key_8, Qt::ControlModifier, 3},  // no eighth tab: nothing changes
    };
    for (const Press& p : presses) {
        // Each key goes to the active page's browser widget, so tab keys must work while the page
        // has the focus.
        QTest::keyClick(pages->activeWindow()->view()->browser()->widget(), p.key, p.modifiers);
        settle();
        EXPECT_EQ(pages->tabs().bar()->currentIndex(), p.tab) << QKeySequence(p.key | p.modifiers).toString().toStdString();
        EXPECT_EQ(pages->activeWindow(), pages->tabs().bar()->windowAt(p.tab)) << "the active window is the selected tab's";
    }
}

TEST_F(PageWindowsTest, ZoomKeysActOnTheActiveWindowAndTextSizeShowsTheZoomInForce)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CChildFrame* other = open("http://one/", true);
    CChildFrame* zoomed = open("http://two/", true);
    settle();
    ASSERT_EQ(pages->activeWindow(), zoomed);
    // Which of the five Text Size commands from FontLargest on is checked, by offset, or -1 for
    // none.
    auto checkedTextSize = [&] {
        for (int i = 0; i < 5; ++i) {
            if (frame->router().state(cmd::FontLargest + i).checked)
                return i;
        }
        return -1;
    };
    ASSERT_EQ(checkedTextSize(), 2) << "Medium at 100 %";
    auto* pane = frame->statusBar()->findChild<QToolButton*>(QStringLiteral("ZoomPane"));
    ASSERT_NE(pane, nullptr);
    // Empty whenever the pane is hidden, so a hidden pane and an empty text read alike.
    auto paneText = [&] { return pane->isVisibleTo(frame.get()) ? pane->text() : QString(); };
    EXPECT_EQ(paneText(), "");
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
        int textSize;  // the checked Text Size item, -1 for none
        const char* pane;  // the status bar's zoom pane, empty when hidden
    };
    // Ctrl+Plus 1.0 to 1.1, Ctrl+= to 1.25, Ctrl+Plus to 1.3, a Text Size step that gets checked;
    // Ctrl+0 back to 1.0, hiding the pane; Ctrl+Minus 0.9 then 0.85, the next smaller step.
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.1, -1, "110%"},
        {Qt::Key_Equal, Qt::ControlModifier, 1.25, -1, "125%"},
        {Qt::Key_Plus, Qt::ControlModifier, 1.3, 1, "130%"},  // Larger
        {Qt::Key_0, Qt::ControlModifier, 1.0, 2, ""},
        {Qt::Key_Minus, Qt::ControlModifier, 0.9, -1, "90%"},
        {Qt::Key_Minus, Qt::ControlModifier, 0.85, 3, "85%"},  // Smaller
    };
    for (const Press& p : presses) {
        // Keys go to the zoomed page's own browser widget.
        QTest::keyClick(zoomed->view()->browser()->widget(), p.key, p.modifiers);
        settle();
        EXPECT_NEAR(zoomed->view()->browser()->zoomFactor(), p.zoom, 0.001) << QKeySequence(p.key | p.modifiers).toString().toStdString();
        EXPECT_EQ(checkedTextSize(), p.textSize) << QKeySequence(p.key | p.modifiers).toString().toStdString();
        EXPECT_EQ(paneText(), p.pane);
    }
    EXPECT_DOUBLE_EQ(other->view()->browser()->zoomFactor(), 1.0) << "the zoom is the window's own";
    pages->activate(other);
    settle();
    // The pane shows only for the page in front: hidden with the unzoomed window, back at 85% with
    // the zoomed one.
    EXPECT_EQ(paneText(), "") << "the page in front is at 100%";
    pages->activate(zoomed);
    settle();
    EXPECT_EQ(paneText(), "85%");
    pane->click();
    settle();
    EXPECT_DOUBLE_EQ(zoomed->view()->browser()->zoomFactor(), 1.0) << "a click resets the zoom";
    EXPECT_EQ(paneText(), "");
    // A zoom the engine reached by itself (Ctrl+wheel) shows as well.
    zoomed->view()->browser()->setZoom(1.6);
    EXPECT_EQ(checkedTextSize(), 0);
}

TEST_F(PageWindowsTest, ForwardAndStopButtonsGreyOutWhenTheyCanDoNothing)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CChildFrame* w = open("http://one/", true);
    settle();
    auto button = [&](int id) -> QAction* {
        for (QAction* a : frame->bars()->band(cmd::ToolBar)->actions()) {
            if (a->data().toInt() == id)
                return a;
        }
        return nullptr;
    };
    ASSERT_NE(button(cmd::Forward), nullptr);
    ASSERT_NE(button(cmd::Stop), nullptr);
    auto twoTicks = [&] {  // the bars follow the commands on every other tick
        frame->uiTick();
        frame->uiTick();
    };
    page::ScriptedBrowser* b = browserOf(w);
    // false, true, false: the Forward button follows commandStateChange and the Stop button
    // follows isBusy, including the way back to false.
    for (const bool possible : {false, true, false}) {
        b->isBusy = possible;
        emit b->commandStateChange(page::CWebBrowser2::CommandForward, possible);
        twoTicks();
        EXPECT_EQ(button(cmd::Forward)->isEnabled(), possible);
        EXPECT_EQ(button(cmd::Stop)->isEnabled(), possible);
    }
}

TEST_F(PageWindowsTest, MinimizeRestoreAndTilingLeaveEveryPageAUsableSize)
{
    CChildFrame* one = open("http://one/", true);
    CChildFrame* two = open("http://two/", true);
    CChildFrame* three = open("http://three/", true);
    settle();
    const QList<CChildFrame*> windows = {one, two, three};
    // Usable: visible, not minimised, at least 320 by 200 or the whole area when that is smaller,
    // and overlapping the area.
    auto usable = [&](CChildFrame* w) {
        const QRect area = frame->mdiArea()->viewport()->rect();
        return w->isVisible() && !w->isMinimized() && w->width() >= std::min(320, area.width()) &&
               w->height() >= std::min(200, area.height()) && area.intersects(w->geometry());
    };
    // Maximised and exactly the size of the MDI viewport.
    auto fillsTheArea = [&](CChildFrame* w) { return w->isMaximized() && w->size() == frame->mdiArea()->viewport()->size(); };

    // Minimize acts on the active window, three, the last opened.
    frame->runCommand(cmd::MinimizeWindow);
    settle();
    ASSERT_TRUE(three->isMinimized());
    for (CChildFrame* w : {one, two})
        EXPECT_TRUE(usable(w)) << "a window behind the minimised one: " << w->windowTitle().toStdString();
    frame->runCommand(cmd::RestoreWindow);
    settle();
    EXPECT_TRUE(fillsTheArea(three)) << "a maximised window comes back maximised";
    // Each tab shows its page, filling the page area while nobody arranged the windows.
    for (CChildFrame* w : windows) {
        pages->tabs().selectTab(pages->tabs().bar()->findWindow(w));
        settle();
        EXPECT_EQ(pages->activeWindow(), w);
        EXPECT_TRUE(fillsTheArea(w)) << w->windowTitle().toStdString();
    }

    // A minimised window chosen by its tab comes back.
    frame->runCommand(cmd::MinimizeWindow);
    pages->tabs().selectTab(pages->tabs().bar()->findWindow(one));
    settle();
    pages->tabs().selectTab(pages->tabs().bar()->findWindow(three));
    settle();
    EXPECT_TRUE(fillsTheArea(three));

    // Restoring the maximised window gives it a size of its own; the windows stay arranged.
    frame->runCommand(cmd::RestoreWindow);
    settle();
    EXPECT_FALSE(three->isMaximized());
    EXPECT_TRUE(usable(three));
    frame->runCommand(cmd::MinimizeWindow);
    frame->runCommand(cmd::RestoreWindow);
    settle();
    EXPECT_TRUE(usable(three) && !three->isMaximized()) << "a window restored from minimised comes back as it was";

    // After tiling a new window is cascaded at a usable size, not maximised and not tiny.
    frame->runCommand(cmd::TileVertical);
    CChildFrame* four = open("http://four/", true);
    settle();
    EXPECT_TRUE(usable(four));
    EXPECT_FALSE(four->isMaximized());
    frame->runCommand(cmd::Cascade);
    settle();
    // After Cascade each window, in tab order, must still be usable.
    for (CChildFrame* w : pages->windowsInTabOrder())
        EXPECT_TRUE(usable(w)) << "cascaded: " << w->windowTitle().toStdString();
}

TEST_F(PageWindowsTest, ALoneWindowIsMaximisedWhateverCameBefore)
{
    CChildFrame* one = open("http://one/", true);
    CChildFrame* two = open("http://two/", true);
    settle();
    // Tiling, then closing both windows; a window opened into the empty area is maximised again.
    frame->runCommand(cmd::TileHorizontal);
    one->close();
    two->close();
    settle();
    CChildFrame* alone = open("http://alone/", true);
    settle();
    EXPECT_TRUE(alone->isMaximized());
    CChildFrame* next = open("http://next/", true);
    settle();
    EXPECT_TRUE(next->isMaximized()) << "the windows were not arranged since";
}

// A button whose command nobody handles yet (an explorer bar, the proxy menus, the options)
// is greyed as soon as start-up is over, without waiting for a refresh; a toggle shows its
// check, and a click shows the new state at once.
TEST_F(PageWindowsTest, ToolBarButtonsShowTheirCommandsStateFromTheStart)
{
    CChildFrame* w = open("http://one/", true);
    settle();
    // Posts the end of start-up and delivers it with one processEvents, with no UI tick, so the
    // button states must be set at that moment.
    frame->post(WM_FINISH_STARTUP);
    QCoreApplication::processEvents();
    QMap<QString, QAction*> buttons;
    // Only actions with a positive command id count as buttons, keyed by their text.
    for (QAction* a : frame->bars()->band(cmd::ToolBar)->actions()) {
        if (a->data().toInt() > 0)
            buttons.insert(a->text(), a);
    }
    ASSERT_EQ(buttons.size(), 17) << "the default bar";
    // These nine buttons' commands have no handler in the router; all the others must have one,
    // and each unhandled button must be greyed.
    const QStringList unbuilt{"Search", "Favorites", "History", "Folder", "Resource", "Proxy", "WProxy", "Edit", "Options"};
    for (QAction* a : buttons) {
        const bool handled = frame->router().handled(a->data().toInt());
        EXPECT_EQ(handled, !unbuilt.contains(a->text())) << a->text().toStdString();
        if (!handled) {
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        }
    }
    EXPECT_TRUE(buttons.value("Refresh")->isEnabled());

    QAction* image = buttons.value("Image");
    ASSERT_TRUE(image->isCheckable());
    EXPECT_TRUE(image->isChecked()) << "images load";
    // Triggering the checkable Image button clears the page's DlImages flag and its check
    // together; a second trigger sets the check again.
    image->trigger();
    EXPECT_FALSE(w->view()->controls()->flags() & page::DlImages);
    EXPECT_FALSE(image->isChecked());
    image->trigger();
    EXPECT_TRUE(image->isChecked());
}

// The file and printer dialogs of a page window come through the prompter: a cancelled one
// does nothing, an answered one does its job with the answer.
TEST_F(PageWindowsTest, SavePrintAndPageSetupAskThroughThePrompter)
{
    CChildFrame* w = open("http://page/", true);
    settle();
    auto* b = static_cast<page::ScriptedBrowser*>(w->view()->browser());
    b->commands.clear();
    // With nothing queued for them the prompter cancels all three dialogs, so no command reaches
    // the browser.
    frame->runCommand(cmd::SaveAs);
    frame->runCommand(cmd::Print);
    frame->runCommand(cmd::PageSetup);
    EXPECT_TRUE(b->commands.isEmpty()) << "all three cancelled";
    QTemporaryDir dir;
    const QString saved = dir.filePath("page.mht");
    // One file and one printer answer: Save As and Print go ahead this time; Page Setup is not run
    // again.
    prompter.files = {saved};
    prompter.printerAnswers = {true};
    frame->runCommand(cmd::SaveAs);
    frame->runCommand(cmd::Print);
    // The archive form, chosen by the file's type.
    EXPECT_EQ(b->commands, (QStringList{"savePage 2 " + saved, "print"}));
    // The last five questions: the three cancelled ones, then the two answered.
    EXPECT_EQ(prompter.asked.mid(prompter.asked.size() - 5),
              (QStringList{"Save As", "print", "page setup", "Save As", "print"}));
}

// The save question opens in the save folder, never in the folder the program started from:
// DefaultDir (made when it is missing), then the folder the last save of this run went to.
TEST_F(PageWindowsTest, TheSaveQuestionOpensInTheSaveFolderThenWhereTheLastSaveWent)
{
    QTemporaryDir folders;
    // A folder that does not exist yet, with a space in its name.
    const QString defaultDir = folders.filePath("documents/not yet made") + "/";
    const QString chosen = folders.filePath("elsewhere");
    QDir().mkpath(chosen);
    store.set(&settings::Settings::defaultDir, defaultDir);
    store.mirrorSaveDirectory();  // as at start-up
    CChildFrame* w = open("http://page/", true);
    settle();
    w->setPageTitle("Title");
    struct Step {
        std::optional<QString> answer;
        QString offeredFolder;
    } steps[] = {
        {std::nullopt, defaultDir},                     // DefaultDir, made for the question
        {chosen + "/saved.mht", defaultDir},             // still there: nothing was saved
        {std::nullopt, chosen + "/"},                    // then where the save went
    };
    // Each step queues an answer, or none for Cancel, runs Save As and checks the folder the
    // suggested file is in and that this folder exists.
    for (const Step& step : steps) {
        prompter.files = {step.answer};
        prompter.suggestedFiles.clear();
        frame->runCommand(cmd::SaveAs);
        ASSERT_EQ(prompter.suggestedFiles.size(), 1);
        EXPECT_EQ(QFileInfo(prompter.suggestedFiles[0]).path() + "/", step.offeredFolder);
        EXPECT_TRUE(QFileInfo(prompter.suggestedFiles[0]).dir().exists());
    }
    store.mirrorSaveDirectory();  // the next run starts in DefaultDir again
    prompter.suggestedFiles.clear();
    frame->runCommand(cmd::SaveAs);
    EXPECT_EQ(QFileInfo(prompter.suggestedFiles.value(0)).path() + "/", defaultDir);
}

// Save HTML asks nothing: the page goes into the save folder under its title, beside a page
// of the same title saved before, never over it.
TEST_F(PageWindowsTest, SaveHtmlNeverWritesOverAPageSavedBefore)
{
    QTemporaryDir folder;
    store.set(&settings::Settings::defaultDir, folder.path() + "/");
    CChildFrame* w = open("http://page/", true);
    settle();
    w->setPageTitle("Same Title");
    auto* b = static_cast<page::ScriptedBrowser*>(w->view()->browser());
    // Each pass saves, then writes the file as the engine would, so the next save must take the
    // next free name: .htm, then [1], then [2].
    for (const char* expected : {"Same Title.htm", "Same Title[1].htm", "Same Title[2].htm"}) {
        b->commands.clear();
        frame->runCommand(cmd::SaveHtml);
        ASSERT_EQ(b->commands, QStringList{"save " + folder.filePath(expected)});
        writeFile(folder.filePath(expected), "<html>saved</html>");  // as the engine writes it
    }
}

// The filter sheet is played like a user: a switch turned off and OK; Cancel changes nothing.
TEST_F(PageWindowsTest, TheFilterSheetsAnswerReachesTheSettings)
{
    ASSERT_TRUE(s().enablePop);
    auto untick = [](QDialog& sheet) {
        for (QCheckBox* box : sheet.findChildren<QCheckBox*>()) {
            if (box->text().remove('&').startsWith("Filter Popup Windows in Following List"))
                box->setChecked(false);
        }
        return true;
    };
    // The first answer unticks the box and returns false for Cancel; the second unticks and
    // returns true for OK. Only the OK changes enablePop and asks the store to save.
    prompter.dialogAnswers = {[&](QDialog& sheet) { untick(sheet); return false; }, untick};
    frame->runCommand(cmd::EditFilterList);
    EXPECT_TRUE(s().enablePop) << "Cancel";
    frame->runCommand(cmd::EditFilterList);
    EXPECT_FALSE(s().enablePop) << "OK";
    EXPECT_TRUE(store.saveRequested());
    EXPECT_EQ(prompter.dialogsShown.size(), 2);
}

TEST_F(PageWindowsTest, TheCaptionShowsThePageInFront)
{
    EXPECT_EQ(frame->windowTitle(), "Paravel");
    CChildFrame* one = open("http://one/", true);
    CChildFrame* two = open("http://two/", true);
    settle();
    // The caption follows the active window's title, changes when another tab is selected or its
    // page is retitled, and goes back to the bare name with no window left.
    emit browserOf(one)->titleChange("First page");
    emit browserOf(two)->titleChange("Second page");
    EXPECT_EQ(frame->windowTitle(), "Second page - Paravel");
    pages->tabs().selectTab(pages->tabs().bar()->findWindow(one));
    settle();
    EXPECT_EQ(frame->windowTitle(), "First page - Paravel");
    emit browserOf(one)->titleChange("First, renamed");
    EXPECT_EQ(frame->windowTitle(), "First, renamed - Paravel");
    one->close();
    two->close();
    settle();
    EXPECT_EQ(frame->windowTitle(), "Paravel") << "no page window left";
}

// What the history hears: a page that finished loading in a page window, not one the pop-up
// list closes when it has finished.
TEST_F(PageWindowsTest, VisitsAreReportedForLoadedPagesOnly)
{
    QList<QStringList> visits;
    // Records each reported visit as its address and title.
    QObject::connect(pages, &PageWindowList::pageVisited,
                     [&](const QString& url, const QString& title) { visits << QStringList{url, title}; });
    CChildFrame* w = open("http://start/", true);
    settle();
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visits[0].first(), QStringLiteral("http://start/"));
    // A played load reports a visit with its address and title.
    browserOf(w)->playLoad("http://next/", "Next page");
    EXPECT_EQ(visits.last(), (QStringList{"http://next/", "Next page"}));

    s().popups = {"http://redirected/*"};
    pages->popups().reload();
    browserOf(w)->location = "http://redirected/end";
    // The window the pop-up list closes on completion reports no visit, although pageLoaded is
    // played for it.
    emit w->view()->browser()->documentComplete("http://redirected/end");
    emit w->view()->browser()->pageLoaded("http://redirected/end", "Redirected");
    settle();
    EXPECT_EQ(pages->count(), 0);
    EXPECT_EQ(visits.size(), 2);
}

// A title the page gets after it finished loading is the title of its visit, not another
// visit; the titles of the next page, while it loads, are no title of the last one.
TEST_F(PageWindowsTest, ALaterTitleRetitlesTheLastVisit)
{
    QStringList visits, retitles;
    QObject::connect(pages, &PageWindowList::pageVisited,
                     [&](const QString& url, const QString&) { visits << url; });
    QObject::connect(pages, &PageWindowList::pageRetitled,
                     [&](const QString& url, const QString& title) { retitles << url + '|' + title; });
    CChildFrame* w = open("http://start/", true);
    settle();
    ASSERT_EQ(visits.size(), 1);
    // A title after the load retitles the visit of the current address; no new visit is reported.
    emit browserOf(w)->titleChange("Set by a script");
    EXPECT_EQ(retitles, QStringList{"http://start/|Set by a script"});
    EXPECT_EQ(visits.size(), 1);

    // The title of a page while it loads belongs to that page's visit, so the retitle count stays
    // 1.
    browserOf(w)->playLoad("http://next/", "Next page");  // its title comes while it loads
    EXPECT_EQ(visits, (QStringList{"http://start/", "http://next/"}));
    EXPECT_EQ(retitles.size(), 1);
    browserOf(w)->location = "http://next/#part";  // moved on without a load
    // After a move within the page without a load, a new title retitles nothing.
    emit browserOf(w)->titleChange("Part");
    EXPECT_EQ(retitles.size(), 1);
}

TEST_F(PageWindowsTest, AQuestionOverAPageBehindLeavesTheWindowInFrontWhereItIs)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CChildFrame* behind = open("http://behind/", true);
    CChildFrame* front = open("http://front/", true);
    settle();
    ASSERT_EQ(pages->activeWindow(), front);
    ui::DialogPrompter dialogs(frame.get());
    // The newest panel over a window's page.
    const auto panelOf = [](CChildFrame* w) {
        const auto panels = w->view()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        return panels.isEmpty() ? nullptr : panels.last();
    };

    // A notice over the page behind leaves the active window as it is.
    dialogs.showForPage(behind->view(), {ui::PageQuestion::Notice, "http://behind", "Hello", {}, false}, {});
    settle();
    EXPECT_EQ(pages->activeWindow(), front) << "the notice brought its page to the front";
    // Once the user brings that page in front, its panel has the focus.
    pages->activate(behind);
    settle();
    ASSERT_EQ(pages->activeWindow(), behind);
    ASSERT_NE(panelOf(behind), nullptr);
    // Once its page is in front, the panel holds the focus.
    EXPECT_TRUE(panelOf(behind)->isAncestorOf(QApplication::focusWidget()));
    panelOf(behind)->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    settle();
    pages->activate(front);
    settle();
    ASSERT_EQ(pages->activeWindow(), front);

    bool looked = false;
    // askForPage waits in its own loop; the timer runs inside it, checks the front window stayed
    // in front, and cancels so the wait ends.
    QTimer::singleShot(0, [&] {
        looked = true;
        settle();
        EXPECT_EQ(pages->activeWindow(), front) << "the question brought its page to the front";
        QFrame* panel = panelOf(behind);
        ASSERT_NE(panel, nullptr);
        panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    dialogs.askForPage(behind->view(), {ui::PageQuestion::Question, "http://behind", "Sure?", {}, false});
    settle();
    EXPECT_TRUE(looked);
    EXPECT_EQ(pages->activeWindow(), front);

    // The page in front takes the focus into its panel, so that Enter answers it.
    dialogs.showForPage(front->view(), {ui::PageQuestion::Notice, "http://front", "Hi", {}, false}, {});
    settle();
    QFrame* panel = panelOf(front);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(PageWindowsTest, APageAskingForTextOffersItsSuggestionToTypeOverAndTakesEnter)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CChildFrame* w = open("http://asks/", true);
    settle();
    ui::DialogPrompter dialogs(frame.get());
    bool looked = false;
    // Runs inside askForPage's wait: the suggestion must be selected, so typing replaces it, and
    // Enter must answer.
    QTimer::singleShot(0, [&] {
        looked = true;
        const auto panels = w->view()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(panels.isEmpty());
        auto* edit = panels.last()->findChild<QLineEdit*>();
        auto* buttons = panels.last()->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(edit && buttons);
        EXPECT_EQ(edit->selectedText(), "suggested");
        bool accepted = false;
        QObject::connect(buttons, &QDialogButtonBox::accepted, [&accepted] { accepted = true; });
        QTest::keyClicks(edit, "mine");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(accepted) << "Enter in the field answered nothing";
        // Cancels so the wait still ends when Enter answered nothing.
        if (!accepted)
            buttons->button(QDialogButtonBox::Cancel)->click();
    });
    const ui::PageAnswer answer =
        dialogs.askForPage(w->view(), {ui::PageQuestion::Text, "http://asks", "Name?", "suggested", false});
    EXPECT_TRUE(looked);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.value, "mine");
}

TEST_F(PageWindowsTest, ALongQuestionOverANarrowPageShowsAllItsLines)
{
    CChildFrame* w = open("http://asks/", true);
    settle();
    // A narrow page, 320 wide, under a text twelve long sentences long.
    w->view()->resize(320, 400);
    ui::DialogPrompter dialogs(frame.get());
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("This page wants to add a favorite with a rather long name. ");
    dialogs.showForPage(w->view(), {ui::PageQuestion::Notice, "http://asks", text, {}, false}, {});
    const auto panels = w->view()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(panels.isEmpty());
    QFrame* panel = panels.last();
    EXPECT_LE(panel->width(), 320);
    // Each wrapped label must be at least as tall as its text needs at its width.
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "a wrapped text is cut";
        }
    }

    // A text far taller than the page: the panel stays on the page with its button whole.
    dialogs.showForPage(w->view(), {ui::PageQuestion::Notice, "http://asks", text.repeated(40), {}, false}, {});
    QFrame* tall = w->view()->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly).last();
    ASSERT_NE(tall, panel);
    EXPECT_LE(tall->geometry().bottom(), w->view()->height());
    QWidget* ok = tall->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_LE(ok->mapTo(tall, QPoint(0, ok->height())).y(), tall->height()) << "the button is cut";
}
