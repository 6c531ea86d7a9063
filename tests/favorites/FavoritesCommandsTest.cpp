/*
 * Drives the favorites features through a started application: each test lays out shortcut files
 * or links under the fixture's favorites folder, calls start() with optional settings text, then
 * runs commands, triggers menu items or sends mouse events. It then checks menus, bars, open page
 * addresses, files on disk and what the scripted prompter was asked or told. Dialogs never wait
 * for a user: each callback queued in prompter.dialogAnswers receives the next dialog, may fill
 * it, and returns true for OK. Pages load and menus rebuild through the event loop, so checks wait
 * with runEventsUntil or modalPause, or emit aboutToShow themselves.
 */
#include "app/Application.h"

#include "command/CommandIds.h"
#include "favorites/AddFavoriteDialog.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "favorites/FavoritesMenus.h"
#include "favorites/MenuOrder.h"
#include "favorites/OrganizeFavoritesDialog.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "options/OptionRows.h"
#include "options/OptionsSheet.h"
#include "page/ScriptedBrowser.h"
#include "platform/PrivateProfile.h"
#include "platform/Registry.h"
#include "platform/instance/HandoverBlock.h"

#include "EventLoopWait.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "favorites/FavoritesFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace app;

using favorites::FavoritesMenus;

using namespace favorites_test;

namespace {

// An empty subclass so the tests below share FavoritesFixture's setup and helpers under their own
// suite name.
class FavoritesCommandsTest : public FavoritesFixture {};

}  // namespace

TEST_F(FavoritesCommandsTest, TheFirstStartMakesAnEmptyFavoritesFolderWithItsLinks)
{
    start();
    // The first start creates the Links folder inside the new favorites folder.
    EXPECT_TRUE(QFileInfo(fav("Links")).isDir());
    // In the menu texts a separator reads "-" and a submenu ends in "/"; Links is the only entry
    // after the fixed items.
    EXPECT_EQ(texts(favoritesMenu()), (QStringList{"&Add To Favorites...", "Organize Favorites...", "Import/Export/", "-",
                                                   "Add URL here...", "-", "Links/"}));
    // Nothing is told to the user on a first start.
    EXPECT_TRUE(prompter.told.isEmpty());
}

// The menu: fixed items, the top items of the folder, then the favorites in menu order; the
// Links bar holds the links folder's shortcuts, the Favorites bar one button per top folder.
TEST_F(FavoritesCommandsTest, TheMenuAndBothBarsShowTheFolder)
{
    writeUrl(fav("Zeta.url"), "http://127.0.0.1/zeta");
    // The true argument marks this shortcut; the Open Most command and start-up mode 4 pick up
    // marked ones, as the later tests show.
    writeUrl(fav("alpha & beta.url"), "http://127.0.0.1/alpha", true);
    writeUrl(fav("An extremely long favorite title here.url"), "http://127.0.0.1/long");
    writeUrl(fav("Work/Plan.url"), "http://127.0.0.1/plan");
    writeUrl(fav("Links/Mail.url"), "http://127.0.0.1/mail");
    writeUrl(fav("Links/Tools/Clock.url"), "http://127.0.0.1/clock");
    // The order record puts Zeta first and Work second; entries it does not name follow, the Links
    // folder before the remaining files.
    writeOrder(fav(), {{"Zeta.url", false}, {"Work", true}});
    // MenuSize=20 shortens titles: the 37-character "An extremely long favorite title here" keeps
    // 17 characters plus "..." for 20 in all.
    start("[Settings]\r\ngoHome=6\r\nMenuSize=20\r\n");

    // Skipping four items passes the fixed ones seen in the first test; "&" is doubled so Qt shows
    // it instead of taking it as a shortcut mark.
    EXPECT_EQ(texts(favoritesMenu(), 4),
              (QStringList{"Add URL here...", "Open All Favorites", "Open Most Favorites", "-", "Zeta", "Work/", "Links/",
                           "alpha && beta", "An extremely long..."}));
    // The Links bar lists the links folder's subfolder Tools before the shortcut Mail.
    EXPECT_EQ(barTexts(frame()->bars()->band(cmd::LinksBar)), (QStringList{"Tools/", "Mail"}));
    // Only top folders get Favorites bar buttons, in menu order: Work from the order record, then
    // Links.
    EXPECT_EQ(barTexts(frame()->bars()->band(cmd::FavoritesBar)), (QStringList{"Work/", "Links/"}));

    // Work is filled when it first opens; the links folder and what is below it at once.
    QMenu* work = favorites().menus().menuOf(fav("Work/"));
    ASSERT_NE(work, nullptr);
    // A submenu that has not been opened holds only the placeholder.
    EXPECT_EQ(texts(work), QStringList{"(Empty)"});
    const int before = favorites().menus().favoriteCount();
    // Emitting aboutToShow fills the menu as a real opening would, without showing it.
    emit work->aboutToShow();
    EXPECT_EQ(texts(work), (QStringList{"Add URL here...", "Open All Favorites", "-", "Plan"}));
    // Filling Work registers its one favorite, Plan, so the count grows by one.
    EXPECT_EQ(favorites().menus().favoriteCount(), before + 1);
    // The folder filled last is appended at the end of the folder list.
    EXPECT_EQ(favorites().menus().folder(favorites().menus().folderCount() - 1), fav("Work/"));

    // A highlighted favorite shows its address in the status bar.
    itemNamed(work, "Plan")->hover();
    // Hovering the item puts the favorite's address in the status bar.
    EXPECT_EQ(frame()->statusBar()->currentMessage(), "http://127.0.0.1/plan");
}

TEST_F(FavoritesCommandsTest, AFavoriteOpensInTheActiveWindowOrANewOne)
{
    writeUrl(fav("One.url"), "http://127.0.0.1/one");
    writeUrl(fav("Two.url"), "http://127.0.0.1/two");
    // FavInNewWindow=0 makes a plain click reuse the active page window.
    start("[Settings]\r\ngoHome=6\r\nFavInNewWindow=0\r\n");
    // A blank window first, so there is an active window to reuse.
    frame()->runCommand(cmd::NewBlank);
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));

    // Still one address: the favorite replaced the blank page in the same window.
    itemNamed(favoritesMenu(), "One")->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return addresses() == QStringList{"http://127.0.0.1/one"}; }));

    // Index 1 is the second favorite, Two; the true argument stands for Ctrl, which opens a new
    // window even with FavInNewWindow off.
    favorites().openFavorite(1, true);  // Ctrl held
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 2; }));
    EXPECT_TRUE(addresses().contains("http://127.0.0.1/two"));

    // With the setting on, the first favorite's command opens One in a third window.
    application->store().set(&settings::Settings::favInNewWindow, true);
    frame()->runCommand(FavoritesMenus::kFavoriteFirst);
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 3; }));
}

TEST_F(FavoritesCommandsTest, OpenAllTakesAtMostMaxWinsTheFirstAtOnce)
{
    // Twelve shortcuts named p00 to p11, zero-padded to two digits so they sort in number order;
    // only p03 is marked.
    for (int i = 0; i < 12; ++i)
        writeUrl(fav(QString("Many/p%1.url").arg(i, 2, 10, QChar('0'))), QString("http://127.0.0.1/%1").arg(i), i == 3);
    // MaxWins=5 caps how many pages Open All may open.
    start("[Settings]\r\ngoHome=6\r\nMaxWins=5\r\n");
    QMenu* many = favorites().menus().menuOf(fav("Many/"));
    // Fills the submenu without showing it, so its items can be triggered.
    favorites().menus().ensureFilled(many);
    itemNamed(many, "Open All Favorites")->trigger();
    // Of the five allowed, one page opens at once and four wait in the frame's queue.
    EXPECT_EQ(frame()->pendingOpenCount(), 4);  // the first page opened at once
    ASSERT_TRUE(runEventsUntil([&] { return !addresses().isEmpty(); }));
    EXPECT_EQ(addresses().first(), "http://127.0.0.1/0");
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 5; }));
    // Waiting 200 ms with a never-true condition shows that nothing past the fifth page opens.
    runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(addresses().size(), 5);

    // Open Most opens only the marked p03, one more window.
    itemNamed(many, "Open Most Favorites")->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 6; }));
    EXPECT_TRUE(addresses().contains("http://127.0.0.1/3"));
}

TEST_F(FavoritesCommandsTest, StartUpModesOpenTheStartFolder)
{
    writeUrl(fav("Daily/a.url"), "http://127.0.0.1/a", true);
    writeUrl(fav("Daily/b.url"), "http://127.0.0.1/b");
    writeUrl(fav("Links/l.url"), "http://127.0.0.1/links-most", true);
    // goHome=3 with StartFolder opens every favorite in Daily, in name order, and nothing from
    // Links, even though Links holds a marked one.
    start("[Settings]\r\ngoHome=3\r\nStartFolder=" + fav("Daily").toUtf8() + "\r\n");
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 2; }));
    EXPECT_EQ(addresses(), (QStringList{"http://127.0.0.1/a", "http://127.0.0.1/b"}));
}

TEST_F(FavoritesCommandsTest, MostFavoritesStartUpModeOpensTheStartFoldersMarkedOnes)
{
    writeUrl(fav("Daily/a.url"), "http://127.0.0.1/a", true);
    writeUrl(fav("Daily/b.url"), "http://127.0.0.1/b");
    writeUrl(fav("Links/l.url"), "http://127.0.0.1/links-most", true);
    // goHome=4 opens only the marked favorites of the start folder.
    start("[Settings]\r\ngoHome=4\r\nStartFolder=" + fav("Daily").toUtf8() + "\r\n");
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));
    // A 100 ms wait shows the unmarked b never follows.
    runEventsUntil([] { return false; }, 100);
    EXPECT_EQ(addresses(), QStringList{"http://127.0.0.1/a"});
}

TEST_F(FavoritesCommandsTest, ALinkToAProgramStartsItAndALinkToAPageOpensIt)
{
    QDir().mkpath(fav());
    QFile tool(dir.filePath("tool"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    // Owner read and execute permissions make the empty file a program.
    tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeFile(dir.filePath("page.html"), "<title>P</title>");
    // The .lnk favorites are symbolic links to the program and to the page.
    QFile::link(dir.filePath("tool"), fav("Tool.lnk"));
    QFile::link(dir.filePath("page.html"), fav("Page.lnk"));
    start();
    itemNamed(favoritesMenu(), "Tool")->trigger();
    // A link to a program is started through the shell, which records the path, and opens no page
    // window.
    EXPECT_EQ(shell.opened, QStringList{dir.filePath("tool")});
    EXPECT_TRUE(addresses().isEmpty());
    itemNamed(favoritesMenu(), "Page")->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));
    // A link to a page opens in a page window and leaves the shell's record at the one program.
    EXPECT_EQ(shell.opened.size(), 1);
}

// Add to Favorites writes nothing until OK; then a safe name inside the chosen folder, and
// the menu shows it after the pending rebuild.
TEST_F(FavoritesCommandsTest, AddWritesOnlyOnOkIntoTheChosenFolder)
{
    QDir().mkpath(fav("Work"));
    start();
    frame()->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, "http://127.0.0.1/page", nullptr, true});
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));

    frame()->runCommand(cmd::AddToFavorites);  // the script says Cancel
    EXPECT_EQ(prompter.dialogsShown, QStringList{"Add to Favorite"});
    // Cancel writes no file into the favorites folder.
    EXPECT_EQ(QDir(fav("")).entryList(QDir::Files), QStringList{});
    // Zero means no favorites rebuild is pending.
    EXPECT_EQ(frame()->favoritesRebuildState(), 0);

    prompter.dialogAnswers.push_back([&](QDialog& d) {
        auto& add = static_cast<favorites::AddFavoriteDialog&>(d);
        EXPECT_EQ(add.url(), "http://127.0.0.1/page");
        // A name with path separators and a colon, chosen to see how it becomes a file name.
        add.setName("../../evil: a/b");
        add.selectFolder(fav("Work/"));
        return true;
    });
    frame()->runCommand(cmd::AddToFavorites);
    // Slashes become "-", the colon becomes "_" and the leading dots are dropped, so "../../evil:
    // a/b" gives "-..-evil_ a-b" inside Work.
    const QString written = fav("Work/-..-evil_ a-b.url");
    ASSERT_TRUE(QFileInfo::exists(written)) << QDir(fav("Work")).entryList().join(",").toStdString();
    // The shortcut is a profile file whose InternetShortcut section holds the address under URL.
    EXPECT_EQ(platform::PrivateProfile(written).readString("InternetShortcut", "URL", ""), "http://127.0.0.1/page");
    // Writing the file marks a rebuild instead of rebuilding at once.
    EXPECT_NE(frame()->favoritesRebuildState(), 0);
    // The idle passes of a waiting event loop bring the rebuild: a new Work menu that has it.
    const QPointer<QMenu> before = favorites().menus().menuOf(fav("Work/"));
    // The rebuild replaces the Work menu object, so the wait ends when the lookup returns a
    // different pointer; QPointer turns null if the old menu is deleted.
    modalPause([&] { return favorites().menus().menuOf(fav("Work/")) != before.data(); });
    QMenu* work = favorites().menus().menuOf(fav("Work/"));
    ASSERT_NE(work, before.data()) << "no rebuild";
    // The new menu is filled on demand like any submenu.
    favorites().menus().ensureFilled(work);
    EXPECT_NE(itemNamed(work, "-..-evil_ a-b"), nullptr);
}

TEST_F(FavoritesCommandsTest, APageAsksToAddAFavoriteAndOnlyOkWritesIt)
{
    start();
    frame()->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, "http://127.0.0.1/page", nullptr, true});
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));
    // The cast reaches the page list's support object and active window, which the page call
    // needs.
    auto& pages = static_cast<frame::PageWindowList&>(*frame()->pageWindows());
    page::CParavelView& view = *pages.activeWindow()->view();

    // The page's question first (once the page's call has returned): No, and nothing more.
    prompter.pageAnswers.push_back({false, {}, false});
    // Simulates a page script calling addFavorite with address and title; the last argument is the
    // calling origin.
    pages.support().externalCall(view, "addFavorite", {"http://127.0.0.1/offer", "Offer"}, "http://127.0.0.1");
    ASSERT_TRUE(runEventsUntil([&] { return prompter.pageAsked.size() == 1; }));
    // The question names the calling origin first.
    EXPECT_TRUE(prompter.pageAsked[0].startsWith("http://127.0.0.1: ")) << prompter.pageAsked[0].toStdString();
    EXPECT_TRUE(prompter.dialogsShown.isEmpty());
    // OK there opens the Add dialog; Cancel in it writes nothing.
    pages.support().externalCall(view, "addFavorite", {"http://127.0.0.1/offer", "Offer"}, "http://127.0.0.1");
    ASSERT_TRUE(runEventsUntil([&] { return prompter.dialogsShown.size() == 1; }));
    EXPECT_FALSE(QFileInfo::exists(fav("Offer.url")));

    // A script address is never offered; the next call, OK twice, writes the file.
    pages.support().externalCall(view, "addFavorite", {"javascript:alert(1)", "Script"}, "http://127.0.0.1");
    prompter.dialogAnswers.push_back([](QDialog&) { return true; });
    // The capitalised AddFavorite spelling is taken too; OK to both the question and the dialog
    // writes Offer.url.
    pages.support().externalCall(view, "AddFavorite", {"http://127.0.0.1/offer", "Offer"}, "http://127.0.0.1");
    ASSERT_TRUE(runEventsUntil([&] { return QFileInfo::exists(fav("Offer.url")); }));
    EXPECT_EQ(prompter.pageAsked.size(), 3) << "the script address was asked about";
}

TEST_F(FavoritesCommandsTest, ImportAndExportGoThroughTheFileQuestions)
{
    start();
    // The queued file name answers the open-file question.
    prompter.files.push_back(QString(PARAVEL_FIXTURES "/favorites/bookmarks-exported.html"));
    frame()->runCommand(cmd::ImportFavorites);
    // The counts match what reading that fixture gives: five favorites and two skipped entries.
    EXPECT_EQ(prompter.told, QStringList{"5 favorites imported, 2 entries skipped."});
    EXPECT_TRUE(QFileInfo::exists(fav("Bookmarks Toolbar/Nachrichten – Übersicht.url")));

    // The second queued name answers the save-file question for the export.
    prompter.files.push_back(dir.filePath("out.html"));
    frame()->runCommand(cmd::ExportFavorites);
    EXPECT_TRUE(readFile(dir.filePath("out.html")).contains("Nachrichten – Übersicht"));
}

TEST_F(FavoritesCommandsTest, OrganizeReordersRenamesAndAsksBeforeDeletingAFullFolder)
{
    writeUrl(fav("a.url"), "http://127.0.0.1/a");
    writeUrl(fav("b.url"), "http://127.0.0.1/b");
    writeUrl(fav("Full/c.url"), "http://127.0.0.1/c");
    start();
    prompter.dialogAnswers.push_back([&](QDialog& d) {
        auto& organize = static_cast<favorites::OrganizeFavoritesDialog&>(d);
        organize.choose(fav("b.url"));
        // Each call moves b one place up; three moves take it above a and then above both folders.
        organize.moveChosenBy(-1);  // b before a
        organize.moveChosenBy(-1);  // and before the folders
        organize.moveChosenBy(-1);
        // The new name is queued before renameChosen asks for it.
        prompter.inputs.push_back(QString("Renamed"));
        organize.choose(fav("a.url"));
        organize.renameChosen();
        // The queued No answers the question about deleting a folder that still holds a favorite.
        prompter.answers.push_back(false);
        organize.choose(fav("Full/"));
        organize.deleteChosen();  // No: it stays
        return true;
    });
    frame()->runCommand(cmd::OrganizeFavorites);
    EXPECT_TRUE(QFileInfo::exists(fav("Renamed.url")));
    EXPECT_TRUE(QFileInfo::exists(fav("Full/c.url")));
    // Exactly one question warned that the folder is not empty.
    EXPECT_EQ(prompter.asked.filter("not empty").size(), 1);
    // Rebuilds at once so the menu reflects the new order and name without waiting for idle
    // passes.
    favorites().rebuild();
    // b comes first, ahead of the folders; Renamed keeps a's place after them.
    EXPECT_EQ(texts(favoritesMenu(), 7), (QStringList{"b", "Full/", "Links/", "Renamed"}));
}

TEST_F(FavoritesCommandsTest, ARightClickedFavoriteIsAddedToAGroupAndNotOpened)
{
    writeUrl(fav("Daily News.url"), "http://127.0.0.1/news");
    start();
    // Group files live in the groupPath folder; the .cgp file below holds one entry.
    const QString groupFile = application->store().values().groupPath + "reading.cgp";
    writeFile(groupFile, "[RevedeGroup]\nfirst=http://127.0.0.1/first\n");

    QMenu* menu = favoritesMenu();
    // The menu must be shown for actionGeometry to give the item's place.
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(runEventsUntil([&] { return menu->isVisible(); }));
    QAction* item = itemNamed(menu, "Daily News");
    ASSERT_NE(item, nullptr);
    const QPoint at = menu->actionGeometry(item).center();
    // A right-button press and release on the item, sent directly so no window system is needed.
    QMouseEvent press(QEvent::MouseButtonPress, at, menu->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, menu->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &press);
    QCoreApplication::sendEvent(menu, &release);

    // The right click opens the favorite's own menu, which the favorites object keeps.
    QMenu* own = favorites().favoriteMenu();
    ASSERT_NE(own, nullptr) << "the favorite's own menu opens";
    EXPECT_EQ(texts(own), (QStringList{"Open in New Window", "&Add to Group/"}));
    QMenu* add = itemNamed(own, "&Add to Group")->menu();
    ASSERT_NE(add, nullptr);
    ASSERT_EQ(add->actions().size(), 1);
    // The group is listed by its file name without extension, numbered from 1.
    EXPECT_EQ(add->actions().first()->text(), "1. reading");

    // The group dialog comes filled with the favorite's name and address; returning true is OK.
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("name")->text(), "Daily News");
        EXPECT_EQ(d.findChild<QLineEdit*>("url")->text(), "http://127.0.0.1/news");
        return true;
    });
    add->actions().first()->trigger();
    // The entry is written to the group file as name=address.
    EXPECT_TRUE(readFile(groupFile).contains("Daily News=http://127.0.0.1/news"));
    // Runs queued events so a favorite opened by the click would show up before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(addresses().isEmpty()) << "the right click did not open the favorite";
    menu->hide();
}

// SingleMenu: a menu taller than the screen scrolls instead of breaking into columns; the
// options that change what the menu shows mark a rebuild, which the idle passes then bring.
TEST_F(FavoritesCommandsTest, SingleMenuScrollsAndOptionChangesRebuild)
{
    writeUrl(fav("One.url"), "http://127.0.0.1/one");
    writeUrl(fav("Sub/Two.url"), "http://127.0.0.1/two");
    start("[Settings]\r\ngoHome=6\r\nSingleMenu=1\r\n");
    QMenu* sub = favorites().menus().menuOf(fav("Sub/"));
    // SingleMenu makes both the top menu and its submenus scroll.
    EXPECT_EQ(favoritesMenu()->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, favoritesMenu()), 1);
    EXPECT_EQ(sub->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, sub), 1);

    application->store().set(&settings::Settings::singleMenu, false);
    application->store().set(&settings::Settings::displayOpenAll, false);
    // Either option change marks a rebuild.
    EXPECT_NE(frame()->favoritesRebuildState(), 0);
    // Waits through idle passes until the rebuilt menu has no Open All item.
    modalPause([&] { return !itemNamed(favoritesMenu(), "Open All Favorites"); });  // idle passes
    EXPECT_EQ(texts(favoritesMenu(), 4), (QStringList{"Add URL here...", "-", "Links/", "Sub/", "One"}));
    // With SingleMenu off, the menu scrolls just as the application's style decides.
    EXPECT_EQ(favoritesMenu()->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, favoritesMenu()),
              QApplication::style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, favoritesMenu()));
}

// "Use Compacted Favorite Bar" in the options: the Favorites bar's buttons lose their folder
// pictures at OK, not only at the rebuild that follows; switched off, they get them back.
TEST_F(FavoritesCommandsTest, TheCompactFavoritesBarSwitchesAtOk)
{
    writeUrl(fav("Work/Plan.url"), "http://127.0.0.1/plan");
    start();
    QToolBar* bar = frame()->bars()->band(cmd::FavoritesBar);
    // One value per bar button: true when it has an icon shown beside its text.
    auto pictures = [&] {
        QList<bool> out;
        for (QAction* a : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            out << (button && !button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
        }
        return out;
    };
    ASSERT_EQ(pictures(), (QList<bool>{true, true})) << "Work and Links";
    auto okWithCompactClicked = [&] {
        prompter.dialogAnswers.push_back([](QDialog& d) {
            auto& sheet = static_cast<options::OptionsSheet&>(d);
            const auto& rows = options::optionRows();
            // Finds the options row bound to compactFavBar and clicks its check box, which toggles
            // it.
            for (size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].member == settings::Member(&settings::Settings::compactFavBar))
                    static_cast<QCheckBox*>(sheet.control(i))->click();
            }
            return true;
        });
        // The Options command shows the sheet, and the queued callback answers OK.
        frame()->runCommand(cmd::Options);
    };
    okWithCompactClicked();
    ASSERT_TRUE(application->store().values().compactFavBar);
    // The pictures go right after OK, before any idle rebuild.
    EXPECT_EQ(pictures(), (QList<bool>{false, false}));
    // A second click clears the option and the pictures return.
    okWithCompactClicked();
    EXPECT_EQ(pictures(), (QList<bool>{true, true}));
}

TEST_F(FavoritesCommandsTest, TheTabMenuAddsTheTabsPage)
{
    start();
    frame()->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, "http://127.0.0.1/tab", nullptr, true});
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));
    auto& pages = static_cast<frame::PageWindowList&>(*frame()->pageWindows());
    // The tab command acts on the right-clicked tab, here the first.
    pages.tabs().setRightClickedTab(0);
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(static_cast<favorites::AddFavoriteDialog&>(d).url(), "http://127.0.0.1/tab");
        static_cast<favorites::AddFavoriteDialog&>(d).setName("Tab page");
        return true;
    });
    frame()->runCommand(cmd::TabAddToFavorites);
    EXPECT_TRUE(QFileInfo::exists(fav("Tab page.url")));
}

// The Links bar's buttons have the favorite's own menu too: a right click on one offers
// "Open in New Window" and "&Add to Group"; the first opens the link beside the active page.
TEST_F(FavoritesCommandsTest, ALinksBarButtonHasTheFavoritesOwnMenu)
{
    writeUrl(fav("Links/Mail.url"), "http://127.0.0.1/mail");
    start("[Settings]\r\ngoHome=6\r\nFavInNewWindow=0\r\n");
    const QString groupFile = application->store().values().groupPath + "reading.cgp";
    writeFile(groupFile, "[RevedeGroup]\nfirst=http://127.0.0.1/first\n");
    frame()->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, "http://127.0.0.1/page", nullptr, true});
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));

    QToolBar* links = frame()->bars()->band(cmd::LinksBar);
    ASSERT_EQ(barTexts(links), QStringList{"Mail"});
    QWidget* button = links->widgetForAction(links->actions().first());
    ASSERT_NE(button, nullptr);
    const QPoint at = button->rect().center();
    // A mouse context-menu event on the button stands for the right click.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &click);

    QMenu* own = favorites().favoriteMenu();
    ASSERT_NE(own, nullptr) << "no menu on the Links bar button";
    EXPECT_EQ(texts(own), (QStringList{"Open in New Window", "&Add to Group/"}));
    // The button's menu lists the same groups as the favorites menu.
    EXPECT_EQ(texts(itemNamed(own, "&Add to Group")->menu()), QStringList{"1. reading"});
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("name")->text(), "Mail");
        return true;
    });
    itemNamed(itemNamed(own, "&Add to Group")->menu(), "1. reading")->trigger();
    EXPECT_TRUE(readFile(groupFile).contains("Mail=http://127.0.0.1/mail"));

    itemNamed(own, "Open in New Window")->trigger();
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 2; }));
    // The link opens in a second window next to the page already open.
    EXPECT_EQ(addresses(), (QStringList{"http://127.0.0.1/page", "http://127.0.0.1/mail"}));
    own->close();
}

TEST_F(FavoritesCommandsTest, TheMenuOpenedBeforeTheIdleRebuildAlreadyHasTheNewFavorite)
{
    start();
    frame()->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, "http://127.0.0.1/page", nullptr, true});
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 1; }));
    prompter.dialogAnswers.push_back([&](QDialog& d) {
        static_cast<favorites::AddFavoriteDialog&>(d).setName("Fresh");
        return true;
    });
    frame()->runCommand(cmd::AddToFavorites);
    // Adding the favorite leaves a rebuild pending.
    ASSERT_NE(frame()->favoritesRebuildState(), 0);
    QMenu* menu = frame()->menus()->findMenu(cmd::MenuId::Favorites);
    ASSERT_NE(menu, nullptr);
    // Until the rebuild runs, the menu lacks the new favorite.
    EXPECT_EQ(itemNamed(menu, "Fresh"), nullptr) << "the rebuild waits for the idle passes";
    // Opening the menu runs the pending rebuild first, so it shows the favorite.
    emit menu->aboutToShow();
    EXPECT_NE(itemNamed(menu, "Fresh"), nullptr);
    // The rebuild done at opening clears the pending state.
    EXPECT_EQ(frame()->favoritesRebuildState(), 0) << "the idle pass has nothing left to do";
}
