// The explorer bar in the frame: its commands toggle and replace panes, show their check
// marks, keep "F&older" off while Secure is on, write ExpBar and ExpWidth when the bar closes
// and bring the pane back at the end of start-up. The Search, Resource and Folder panes on
// a scripted engine and a folder of their own.
#include "command/CommandIds.h"
#include "explorer/ExplorerBar.h"
#include "explorer/ExplorerCommands.h"
#include "explorer/ExplorerPanes.h"
#include "explorer/ExplorerTexts.h"
#include "explorer/FolderPane.h"
#include "explorer/WebPane.h"
#include "frame/FrameBars.h"
#include "platform/PrivateProfile.h"

#include "FrameFixture.h"

#include <QDockWidget>
#include <QFileSystemModel>
#include <QLabel>
#include <QTreeView>

namespace {

using explorer::Pane;

// Fixture for the explorer bar on a frame with scripted pages; each test calls makeExplorer first,
// and the tests that loop over cases call dropFrame before the next makeExplorer.
class ExplorerBarTest : public FrameFixture {
protected:
    // Set by makeExplorer and null before it, so bar() and dock() must not be called until
    // makeExplorer has run.
    explorer::ExplorerCommands* explorerCommands = nullptr;
    // Every browser the pane factory makes is appended in order of creation; being QPointers, the
    // entries of destroyed panes read as null.
    QList<QPointer<page::ScriptedBrowser>> paneBrowsers;  // the pages of the Search and Resource panes
    // The Folder pane's root, under the test folder; makeExplorer does not create it, so the pane
    // finds no folder unless a test makes it.
    QString home;

    void makeExplorer()
    {
        makeFrame(scriptedBrowsers());
        frame->resize(900, 600);
        frame->show();
        home = dir.filePath("home");
        // Pane services, in order: the settings store, a factory for pane browsers, the handler
        // for addresses a pane opens, the home folder and two empty values.
        explorer::PaneServices services{
            store,
            [this] {
                auto* b = new page::ScriptedBrowser;
                paneBrowsers << b;
                return b;
            },
            [this](const QString& address, bool newWindow) {
                // The address goes to the active page window unless a new window is asked for,
                // there is no active page, or loading there fails; in each of those cases a page
                // window is opened instead. hasActive is checked before loadInActive is called.
                if (newWindow || !pages->hasActive() || !pages->loadInActive(address))
                    frame->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, address, nullptr, true});
            },
            home, {}, {}};
        explorerCommands = new explorer::ExplorerCommands(*frame, store, explorer::paneFactory(std::move(services)));
        // A fatal assertion here returns only from makeExplorer, so a test that calls it should
        // not go on as if the table were added.
        ASSERT_TRUE(frame->addCommandTable(&explorerCommands->commands()));
    }

    explorer::ExplorerBar& bar() { return explorerCommands->bar(); }
    QDockWidget& dock() { return bar().dock(); }
    // The check mark the command router reports for a command.
    bool checked(int id) { return frame->router().state(id).checked; }
    QString iniValue(const char* key) const
    {
        // "?" is given for a missing key, so an empty result means an empty value was written to
        // Paravel.ini.
        return QString::fromStdString(platform::PrivateProfile(store.paths().ini).readString("Settings", key, "?"));
    }
    // Posts the message that ends start-up and waits for the frame to report that start-up has
    // finished.
    void finishStartup()
    {
        frame->post(frame::WM_FINISH_STARTUP);
        ASSERT_TRUE(waitFor([&] { return frame->startupFinished(); }));
        QCoreApplication::processEvents();  // the posted pane command
    }
};

// The first run of the command shows the bar, the second hides it and the third shows it again
// with the same pane object.
TEST_F(ExplorerBarTest, HistoryTwiceHidesTheBarAndAThirdTimeShowsTheSamePane)
{
    makeExplorer();
    ASSERT_TRUE(frame->runCommand(cmd::ExplorerHistory));
    ASSERT_FALSE(dock().isHidden());
    EXPECT_EQ(dock().windowTitle(), "History");
    EXPECT_TRUE(checked(cmd::ExplorerHistory));
    explorer::ExplorerPane* first = bar().pane();

    ASSERT_TRUE(frame->runCommand(cmd::ExplorerHistory));
    EXPECT_TRUE(dock().isHidden());
    EXPECT_FALSE(checked(cmd::ExplorerHistory)) << "no mark while the bar is hidden";

    ASSERT_TRUE(frame->runCommand(cmd::ExplorerHistory));
    EXPECT_FALSE(dock().isHidden());
    EXPECT_EQ(bar().pane(), first) << "the pane was kept, not made again";
    EXPECT_TRUE(checked(cmd::ExplorerHistory));
}

TEST_F(ExplorerBarTest, AnotherPaneReplacesTheShownOneAndTheBarStaysVisible)
{
    makeExplorer();
    frame->runCommand(cmd::ExplorerHistory);
    // Held as a QPointer so the test can see whether the History pane gets destroyed.
    QPointer<explorer::ExplorerPane> history = bar().pane();
    frame->runCommand(cmd::ExplorerSearch);
    EXPECT_FALSE(dock().isHidden());
    EXPECT_EQ(dock().windowTitle(), "Search");
    EXPECT_TRUE(history.isNull()) << "the History pane was destroyed";
    EXPECT_EQ(dock().widget(), bar().pane());
    EXPECT_TRUE(checked(cmd::ExplorerSearch));
    // Only the command of the shown pane keeps its check mark.
    for (int id : {cmd::ExplorerHistory, cmd::ExplorerFavorites, cmd::ExplorerFolder, cmd::ExplorerResource})
        EXPECT_FALSE(checked(id)) << id;

    // From a hidden bar too: another pane shows it again.
    frame->runCommand(cmd::ExplorerSearch);
    // Running Search again while Search is showing hides the bar.
    ASSERT_TRUE(dock().isHidden());
    frame->runCommand(cmd::ExplorerResource);
    EXPECT_FALSE(dock().isHidden());
    EXPECT_EQ(dock().windowTitle(), "Resource");
}

TEST_F(ExplorerBarTest, SecureTurnsTheFolderCommandOff)
{
    makeExplorer();
    // Changing Secure through the store is enough to change the command's enabled state; no
    // command has to run.
    store.set(&settings::Settings::secure, true);
    EXPECT_FALSE(frame->router().state(cmd::ExplorerFolder).enabled);
    EXPECT_TRUE(frame->router().state(cmd::ExplorerHistory).enabled);
    // A disabled command is refused and the bar stays hidden.
    EXPECT_FALSE(frame->runCommand(cmd::ExplorerFolder));
    EXPECT_TRUE(dock().isHidden());

    store.set(&settings::Settings::secure, false);
    EXPECT_TRUE(frame->runCommand(cmd::ExplorerFolder));
    EXPECT_EQ(dock().windowTitle(), "Folder");
}

// What each way of closing the bar leaves in Paravel.ini.
TEST_F(ExplorerBarTest, ClosingTheBarWritesExpBarAndExpWidth)
{
    // expBar is the value ExpBar should hold after closing; widthWritten says whether ExpWidth
    // should hold the dock's width or keep the preset 123.
    struct Case {
        const char* name;
        std::function<void(frame::CMainFrame&, QDockWidget&)> steps;
        const char* expBar;
        bool widthWritten;
    };
    const Case cases[] = {
        {"the frame closes with the bar showing History",
         [](frame::CMainFrame& f, QDockWidget&) { f.runCommand(cmd::ExplorerHistory); }, "History", true},
        {"History twice, then the frame closes",
         [](frame::CMainFrame& f, QDockWidget&) {
             f.runCommand(cmd::ExplorerHistory);
             f.runCommand(cmd::ExplorerHistory);
         },
         "", true},
        {"the bar's close button",
         [](frame::CMainFrame& f, QDockWidget& bar) {
             f.runCommand(cmd::ExplorerFolder);
             bar.close();
         },
         "", true},
        {"the bar was never shown: the last run's record stays", [](frame::CMainFrame&, QDockWidget&) {}, "Resource", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeExplorer();
        // Preset after the frame is made, so whatever is read back afterwards was written by the
        // steps or by the close sequence.
        platform::PrivateProfile::edit(store.paths().ini, [](platform::PrivateProfile& p) {
            p.writeString("Settings", "ExpBar", "Resource");
            p.writeString("Settings", "ExpWidth", "123");
        });
        c.steps(*frame, dock());
        // Width is read before closing, to compare with the written ExpWidth.
        const int width = dock().width();
        ASSERT_TRUE(frame->closeSequence(false));
        EXPECT_EQ(iniValue("ExpBar"), c.expBar);
        EXPECT_EQ(iniValue("ExpWidth"), c.widthWritten ? QString::number(width) : QString("123"));
        // Drops this case's frame before the next case builds a new one.
        dropFrame();
    }
}

// Hidden by its command or by its close button, the bar writes its record at once.
TEST_F(ExplorerBarTest, HidingTheBarWritesItsRecordAtOnce)
{
    // Favorites is already showing when the hide step runs, so "Favorites twice" needs only one
    // more run of the command to hide the bar.
    const std::pair<const char*, std::function<void(frame::CMainFrame&, QDockWidget&)>> cases[] = {
        {"Favorites twice", [](frame::CMainFrame& f, QDockWidget&) { f.runCommand(cmd::ExplorerFavorites); }},
        {"the close button", [](frame::CMainFrame&, QDockWidget& bar) { bar.close(); }},
    };
    for (const auto& [name, hide] : cases) {
        SCOPED_TRACE(name);
        makeExplorer();
        frame->runCommand(cmd::ExplorerFavorites);
        // Preset after Favorites is shown, so any change seen afterwards comes from hiding the
        // bar.
        platform::PrivateProfile::edit(store.paths().ini, [](platform::PrivateProfile& p) {
            p.writeString("Settings", "ExpBar", "Favorites");
            p.writeString("Settings", "ExpWidth", "123");
        });
        hide(*frame, dock());
        ASSERT_TRUE(dock().isHidden());
        EXPECT_EQ(iniValue("ExpBar"), "");
        // The width written is the dock's width as it is after hiding.
        EXPECT_EQ(iniValue("ExpWidth"), QString::number(dock().width()));
        dropFrame();
    }
}

// ExpBar at start: the pane comes back at the end of start-up, at ExpWidth.
TEST_F(ExplorerBarTest, TheStoredPaneComesBackAtTheEndOfStartup)
{
    struct Case {
        const char* expBar;
        bool secure;
        std::optional<Pane> pane;
    };
    // An empty ExpBar, an unknown name, and Folder while Secure is on all give no pane; Folder
    // with Secure off does.
    const Case cases[] = {
        {"Favorites", false, Pane::Favorites}, {"Search", false, Pane::Search}, {"", false, std::nullopt},
        {"Nonsense", false, std::nullopt},     {"Folder", true, std::nullopt},  {"Folder", false, Pane::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expBar);
        // Written before makeExplorer so the frame reads these values when it is created.
        platform::PrivateProfile::edit(folderOf(dir) + "Paravel.ini", [&](platform::PrivateProfile& p) {
            p.writeString("Settings", "ExpBar", c.expBar);
            p.writeString("Settings", "ExpWidth", "260");
            p.writeString("Settings", "Secure", c.secure ? "1" : "0");
        });
        makeExplorer();
        EXPECT_TRUE(dock().isHidden()) << "nothing before start-up ends";
        finishStartup();
        EXPECT_EQ(bar().shownPane(), c.pane);
        EXPECT_EQ(!dock().isHidden(), c.pane.has_value());
        if (c.pane) {
            EXPECT_EQ(dock().windowTitle(), explorer::paneTitle(*c.pane));
            // Polled for up to 2000 ms, since the dock may not be 260 pixels wide as soon as
            // start-up finishes.
            EXPECT_TRUE(waitFor([&] { return dock().width() == 260; }, 2000)) << dock().width();
        }
        dropFrame();
    }
}

TEST_F(ExplorerBarTest, SearchShowsTheProgramsSearchPageOrABlankPage)
{
    makeExplorer();
    frame->runCommand(cmd::ExplorerSearch);
    // One browser made for the Search pane; search.htm does not exist yet.
    ASSERT_EQ(paneBrowsers.size(), 1);
    EXPECT_EQ(paneBrowsers[0]->navigations, QStringList{"about:blank"}) << "no search.htm beside the program";

    // The files are written after the first Search pane was made, so the later panes show that the
    // page is chosen each time a pane is made.
    writeFile(folderOf(dir) + "search.htm", "<html><select id=searches></select></html>");
    writeFile(folderOf(dir) + "resource.htm", "<html>resources</html>");
    frame->runCommand(cmd::ExplorerResource);
    ASSERT_EQ(paneBrowsers.size(), 2);
    // Replacing the Search pane destroyed its browser.
    EXPECT_TRUE(paneBrowsers[0].isNull()) << "the replaced pane's page is gone";
    EXPECT_EQ(paneBrowsers[1]->navigations, QStringList{QUrl::fromLocalFile(folderOf(dir) + "resource.htm").toString()});
    frame->runCommand(cmd::ExplorerSearch);
    // Search is made anew rather than reused: a third browser.
    ASSERT_EQ(paneBrowsers.size(), 3);
    EXPECT_EQ(paneBrowsers[2]->navigations, QStringList{QUrl::fromLocalFile(folderOf(dir) + "search.htm").toString()});
}

// The search page gets the quick searches once loaded; the results it leads to open in a page
// window, not in the bar.
TEST_F(ExplorerBarTest, TheSearchPageListsTheQuickSearchesAndItsResultsOpenInAPageWindow)
{
    writeFile(folderOf(dir) + "search.htm", "<html><select id=searches></select></html>");
    makeExplorer();
    // The name holds a quote and angle brackets; the expected script below carries the quote
    // escaped as \" and the brackets as they are.
    store.values().quickSearch = {{"w\"<x>", "https://en.wikipedia.org/w/index.php?search=%s"}};
    frame->runCommand(cmd::ExplorerSearch);
    page::ScriptedBrowser* pane = paneBrowsers.value(0);
    ASSERT_TRUE(pane);
    // Playing the load of search.htm runs exactly one script in the pane, the one that carries the
    // quick searches.
    ASSERT_TRUE(pane->playLoad(QUrl::fromLocalFile(folderOf(dir) + "search.htm").toString(), "Search"));
    ASSERT_EQ(pane->scripts.size(), 1);
    EXPECT_TRUE(pane->scripts[0].contains(R"(["w\"<x>","https://en.wikipedia.org/w/index.php?search=%s"])"))
        << pane->scripts[0].toStdString();

    const QString result = "https://en.wikipedia.org/w/index.php?search=paravel";
    // False means the pane's browser cancels the navigation; the address goes to the open handler,
    // which puts it in a page window.
    EXPECT_FALSE(pane->playBeforeNavigate(result)) << "the pane stays on its page";
    ASSERT_TRUE(waitFor([&] { return pages->addressesInTabOrder().contains(result); }));
    // search.htm with a query string is still the pane's own page, so it is let through.
    EXPECT_TRUE(pane->playBeforeNavigate(QUrl::fromLocalFile(folderOf(dir) + "search.htm").toString() + "?again"))
        << "its own pages stay in the pane";
}

TEST_F(ExplorerBarTest, TheFolderPaneOpensADoubleClickedFileInAPageWindow)
{
    makeExplorer();
    // The home folder exists only in this test, so the pane gets a tree.
    QDir().mkpath(home + "/notes");
    writeFile(home + "/notes/today.html", "<html>notes</html>");
    frame->runCommand(cmd::ExplorerFolder);
    auto* pane = qobject_cast<explorer::FolderPane*>(bar().pane());
    ASSERT_TRUE(pane && pane->tree());
    auto* model = qobject_cast<QFileSystemModel*>(pane->tree()->model());
    // The tree is rooted at the home folder.
    ASSERT_EQ(model->filePath(pane->tree()->rootIndex()), home);

    // The double click is emitted directly on the tree's signal rather than made with the mouse.
    emit pane->tree()->doubleClicked(model->index(home + "/notes"));
    // Double-clicking a folder opens no page window.
    EXPECT_EQ(pages->count(), 0) << "a folder opens in the tree";
    emit pane->tree()->doubleClicked(model->index(home + "/notes/today.html"));
    const QString address = QUrl::fromLocalFile(home + "/notes/today.html").toString();
    // A double-clicked file opens as a file URL in the only page window.
    ASSERT_TRUE(waitFor([&] { return pages->addressesInTabOrder() == QStringList{address}; }));
}

TEST_F(ExplorerBarTest, TheFolderPaneSaysWhenItsFolderIsNotThere)
{
    // With no home folder the pane has no tree and shows a message label in its place.
    makeExplorer();  // the home folder of the test does not exist
    frame->runCommand(cmd::ExplorerFolder);
    auto* pane = qobject_cast<explorer::FolderPane*>(bar().pane());
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->tree(), nullptr);
    ASSERT_TRUE(pane->message());
    EXPECT_EQ(pane->message()->text(), "Folder not found");
}

}  // namespace
