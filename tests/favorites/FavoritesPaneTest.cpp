#include "favorites/FavoriteDragTree.h"
#include "favorites/FavoriteIcons.h"
#include "favorites/FavoritesMenus.h"
#include "favorites/FavoritePropertiesDialog.h"
#include "favorites/FavoritesPane.h"
#include "favorites/FolderListing.h"
#include "platform/PrivateProfile.h"
#include "settings/SettingsStore.h"

#include "favorites/FavoritesFixture.h"
#include "favorites/TreeDrop.h"

#include <QClipboard>
#include <QtEndian>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using namespace favorites_test;
using favorites::FavoriteDragTree;
using favorites::FavoritesPane;
using S = settings::Settings;

namespace {

// The pane over the favorites of the program started by the fixture, on screen.
class FavoritesPaneTest : public FavoritesFixture {
protected:
    std::unique_ptr<FavoritesPane> pane;

    void startPane(const QByteArray& ini = "[Settings]\r\ngoHome=6\r\n")
    {
        start(ini);
        pane = std::make_unique<FavoritesPane>(favorites());
        pane->resize(300, 700);
        pane->show();
    }
    void TearDown() override
    {
        pane.reset();
        FavoritesFixture::TearDown();
    }
    QTreeWidgetItem* item(const QString& rel) { return pane->itemOf(fav(rel)); }
    // The names under a folder's item (the top of the tree for ""), as the tree shows them.
    QStringList shows(const QString& folder = {})
    {
        QStringList out;
        QTreeWidgetItem* parent = folder.isEmpty() ? nullptr : item(folder);
        if (parent)
            pane->tree()->expandItem(parent);
        const int n = parent ? parent->childCount() : pane->tree()->topLevelItemCount();
        for (int i = 0; i < n; ++i) {
            QTreeWidgetItem* child = parent ? parent->child(i) : pane->tree()->topLevelItem(i);
            if (!child->isHidden())
                out << child->text(0);
        }
        return out;
    }
    // What the folder's menu-order record, read back, puts first (then the rest sorted).
    QStringList menuOrder(const QString& folder)
    {
        QStringList out;
        for (const favorites::FavoriteEntry& e :
             favorites::listFolder(fav(folder), favorites::readMenuOrder(favorites().places().orderRecord(fav(folder))), false))
            out << e.name;
        return out;
    }
    void click(const QString& rel, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTreeWidgetItem* it = item(rel);
        ASSERT_NE(it, nullptr) << rel.toStdString();
        pane->tree()->scrollToItem(it);
        const QPoint at = pane->tree()->visualItemRect(it).center();
        QWidget* viewport = pane->tree()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, keys);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, keys);
        QCoreApplication::sendEvent(viewport, &press);
        QCoreApplication::sendEvent(viewport, &release);
    }
    // A right click on the item: its menu.
    QMenu* menuOf(const QString& rel)
    {
        QTreeWidgetItem* it = item(rel);
        if (!it)
            return nullptr;
        pane->tree()->scrollToItem(it);
        const QPoint at = pane->tree()->visualItemRect(it).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, pane->tree()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(pane->tree()->viewport(), &click);
        return pane->itemMenu();
    }
    // Chooses the item of the menu of `rel` whose text is `command`.
    void run(const QString& rel, const QString& command)
    {
        QMenu* menu = menuOf(rel);
        ASSERT_NE(menu, nullptr) << "no menu on " << rel.toStdString();
        QAction* a = itemNamed(menu, command);
        ASSERT_NE(a, nullptr) << command.toStdString() << " not in " << texts(menu).join(", ").toStdString();
        ASSERT_TRUE(a->isEnabled()) << command.toStdString();
        a->trigger();
        menu->close();
    }
    QByteArray mark(const QString& file) const
    {
        return QByteArray::fromStdString(platform::PrivateProfile(file).readString("Paravel", "MostFav", ""));
    }
};

}  // namespace

// The tree shows the menu's order and sorting, fills a folder when it first opens, shows the
// start folder in bold and the marked items with their images; MostFavChked leaves only the
// marked shortcuts.
TEST_F(FavoritesPaneTest, TheTreeShowsTheMenusOrderLazilyWithTheStartFolderInBold)
{
    writeUrl(fav("Zeta.url"), "http://127.0.0.1/zeta");
    writeUrl(fav("alpha.url"), "http://127.0.0.1/alpha", true);
    writeUrl(fav("Work/Plan.url"), "http://127.0.0.1/plan");
    writeUrl(fav("Work/Deep/x.url"), "http://127.0.0.1/x");
    writeUrl(fav("Links/Mail.url"), "http://127.0.0.1/mail");
    writeFile(fav("Work/paravelfolder.mic"), "[Paravel]\r\nMostFav=1\r\n");
    writeOrder(fav(), {{"Zeta.url", false}, {"Work", true}});
    startPane("[Settings]\r\ngoHome=6\r\nStartFolder=" + fav("Work").toUtf8() + "\r\n");

    EXPECT_EQ(shows(), (QStringList{"Zeta", "Work", "Links", "alpha"}));
    QTreeWidgetItem* work = pane->tree()->topLevelItem(1);
    EXPECT_EQ(work->childCount(), 0) << "filled before it was opened";
    EXPECT_TRUE(work->font(0).bold());
    EXPECT_FALSE(pane->tree()->topLevelItem(2)->font(0).bold());
    EXPECT_EQ(work->icon(0).cacheKey(), favorites::FavoriteIcons::get().mostFolder.cacheKey());
    EXPECT_EQ(pane->tree()->topLevelItem(3)->icon(0).cacheKey(), favorites::FavoriteIcons::get().mostLink.cacheKey());
    EXPECT_EQ(pane->tree()->topLevelItem(0)->icon(0).cacheKey(), favorites::FavoriteIcons::get().link.cacheKey());
    pane->tree()->expandItem(work);
    EXPECT_EQ(shows("Work/"), (QStringList{"Deep", "Plan"}));

    application->store().set(&S::mostFavChked, true);
    EXPECT_EQ(shows(), (QStringList{"Work", "Links", "alpha"}));
    EXPECT_EQ(shows("Work/"), QStringList{"Deep"}) << "folders stay open across a refill";

    // A favorite added elsewhere shows after the menus' rebuild.
    application->store().set(&S::mostFavChked, false);
    writeUrl(fav("Beta.url"), "http://127.0.0.1/beta");
    favorites().rebuild();
    EXPECT_EQ(shows(), (QStringList{"Zeta", "Work", "Links", "alpha", "Beta"}));
}

// A click on a shortcut opens it in the active page window, or in a new one when
// FavInNewWindow is on, Ctrl is held or no page window is open; a click on a folder opens or
// closes it.
TEST_F(FavoritesPaneTest, ClickRules)
{
    writeUrl(fav("One.url"), "http://127.0.0.1/one");
    writeUrl(fav("Two.url"), "http://127.0.0.1/two");
    writeUrl(fav("Three.url"), "http://127.0.0.1/three");
    writeUrl(fav("Work/Plan.url"), "http://127.0.0.1/plan");
    startPane("[Settings]\r\ngoHome=6\r\nFavInNewWindow=0\r\n");
    struct Case {
        const char* what;
        bool favInNewWindow;
        Qt::KeyboardModifiers keys;
        const char* item;
        QStringList pages;  // the pages of the page windows afterwards, sorted
    };
    const std::vector<Case> cases = {
        {"no page window: a new one", false, Qt::NoModifier, "One.url", {"http://127.0.0.1/one"}},
        {"the active page window", false, Qt::NoModifier, "Two.url", {"http://127.0.0.1/two"}},
        {"Ctrl: a new one", false, Qt::ControlModifier, "One.url", {"http://127.0.0.1/one", "http://127.0.0.1/two"}},
        {"FavInNewWindow: a new one", true, Qt::NoModifier, "Three.url",
         {"http://127.0.0.1/one", "http://127.0.0.1/three", "http://127.0.0.1/two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        application->store().set(&S::favInNewWindow, c.favInNewWindow);
        click(c.item, c.keys);
        const auto sorted = [&] {
            QStringList pages = addresses();
            pages.sort();
            return pages;
        };
        EXPECT_TRUE(runEventsUntil([&] { return sorted() == c.pages; })) << addresses().join(" ").toStdString();
    }

    QTreeWidgetItem* work = item("Work/");
    click("Work/");
    EXPECT_TRUE(work->isExpanded());
    EXPECT_EQ(shows("Work/"), QStringList{"Plan"});
    click("Work/");
    EXPECT_FALSE(work->isExpanded());
}

// The menu of a shortcut and what each of its commands does to the files.
TEST_F(FavoritesPaneTest, TheShortcutMenusCommands)
{
    writeUrl(fav("News.url"), "http://127.0.0.1/news");
    writeUrl(fav("Daily/Other.url"), "http://127.0.0.1/other");
    writeFile(dir.filePath("page.html"), "<title>P</title>");
    QFile::link(dir.filePath("page.html"), fav("Page.lnk"));
    startPane();
    const QString groupFile = application->store().values().groupPath + "reading.cgp";
    writeFile(groupFile, "[RevedeGroup]\nfirst=http://127.0.0.1/first\n");

    QMenu* menu = menuOf("News.url");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu), (QStringList{"Open in New Window", "-", "Copy Address", "Rename", "Delete", "Property...", "-",
                                        "Set as Most Favorite", "Add To Startup Folder", "-", "Add Alias to the URL",
                                        "Add Shortcut to the URL", "&Add to Group/"}));
    EXPECT_FALSE(itemNamed(menu, "Add To Startup Folder")->isEnabled()) << "there is no start folder";
    menu->close();

    run("News.url", "Copy Address");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://127.0.0.1/news");

    // Most favorite: the mark in the file, the text of the item, the image; a link cannot.
    run("News.url", "Set as Most Favorite");
    EXPECT_EQ(mark(fav("News.url")), "1");
    EXPECT_EQ(item("News.url")->icon(0).cacheKey(), favorites::FavoriteIcons::get().mostLink.cacheKey());
    EXPECT_NE(frame()->favoritesRebuildState(), 0) << "the menus follow";
    run("News.url", "Unset Most Favorite");
    EXPECT_EQ(mark(fav("News.url")), "0");
    run("Page.lnk", "Set as Most Favorite");
    EXPECT_EQ(prompter.told, QStringList{"Can't set as most favorite, it isn't a URL."});

    // Into the start folder: a copy, never over a file of the same name.
    application->store().set(&S::startFolder, fav("Daily/"));
    run("News.url", "Add To Startup Folder");
    EXPECT_EQ(readFile(fav("Daily/News.url")), readFile(fav("News.url")));
    writeUrl(fav("Daily/News.url"), "http://127.0.0.1/kept");
    run("News.url", "Add To Startup Folder");
    EXPECT_TRUE(readFile(fav("Daily/News.url")).contains("/kept"));
    run("Page.lnk", "Add To Startup Folder");
    EXPECT_EQ(QFileInfo(fav("Daily/Page.lnk")).symLinkTarget(), dir.filePath("page.html")) << "a link stays a link";

    // Aliases and shortcuts: "Input Alias" with the favorite's name and URL sets the alias on
    // OK; "Set Shortcuts" opens with its URL.
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Input Alias");
        return true;
    });
    run("News.url", "Add Alias to the URL");
    EXPECT_EQ(application->store().values().aliases.at("News"), "http://127.0.0.1/news");
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Set Shortcuts");
        EXPECT_FALSE(d.findChildren<QLineEdit*>().isEmpty());
        EXPECT_EQ(d.findChildren<QLineEdit*>().value(0)->text(), "http://127.0.0.1/news");
        return false;
    });
    run("News.url", "Add Shortcut to the URL");
    EXPECT_EQ(prompter.dialogsShown.size(), 2);
    // Whoever keeps the tables gets the favorite's name and URL.
    QStringList handed;
    favorites().setUrlTables({[&](const QString& name, const QString& url) { handed << "alias " + name + " " + url; },
                              [&](const QString& url) { handed << "shortcut " + url; }});
    run("News.url", "Add Alias to the URL");
    run("News.url", "Add Shortcut to the URL");
    EXPECT_EQ(handed, (QStringList{"alias News http://127.0.0.1/news", "shortcut http://127.0.0.1/news"}));

    // &Add to Group: the favorite's name and URL go to "URL in Group".
    menu = menuOf("News.url");
    QMenu* groups = itemNamed(menu, "&Add to Group")->menu();
    EXPECT_EQ(texts(groups), QStringList{"1. reading"});
    prompter.dialogAnswers.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("name")->text(), "News");
        return true;
    });
    itemNamed(groups, "1. reading")->trigger();
    menu->close();
    EXPECT_TRUE(readFile(groupFile).contains("News=http://127.0.0.1/news"));

    // Properties: the name and the URL, written on OK; the mark stays.
    run("News.url", "Set as Most Favorite");
    prompter.dialogAnswers.push_back([](QDialog& d) {
        auto& p = static_cast<favorites::FavoritePropertiesDialog&>(d);
        EXPECT_EQ(p.name(), "News");
        EXPECT_EQ(p.url(), "http://127.0.0.1/news");
        p.findChild<QLineEdit*>("name")->setText("Morning News");
        p.findChild<QLineEdit*>("url")->setText("http://127.0.0.1/morning");
        return true;
    });
    run("News.url", "Property...");
    EXPECT_FALSE(QFileInfo::exists(fav("News.url")));
    EXPECT_EQ(platform::PrivateProfile(fav("Morning News.url")).readString("InternetShortcut", "URL", ""),
              "http://127.0.0.1/morning");
    EXPECT_EQ(mark(fav("Morning News.url")), "1");

    // Open in New Window, then Delete: the file goes without a question.
    run("Morning News.url", "Open in New Window");
    ASSERT_TRUE(runEventsUntil([&] { return addresses() == QStringList{"http://127.0.0.1/morning"}; }));
    run("Morning News.url", "Delete");
    EXPECT_FALSE(QFileInfo::exists(fav("Morning News.url")));
    EXPECT_EQ(item("Morning News.url"), nullptr);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The menu of a folder and what each of its commands does.
TEST_F(FavoritesPaneTest, TheFolderMenusCommands)
{
    writeUrl(fav("Work/a.url"), "http://127.0.0.1/a");
    writeUrl(fav("Work/b.url"), "http://127.0.0.1/b", true);
    writeUrl(fav("Work/c.url"), "http://127.0.0.1/c");
    writeUrl(fav("Work/Plans/plan.url"), "http://127.0.0.1/plan");
    writeUrl(fav("Home/garden.url"), "http://127.0.0.1/garden");
    writeOrder(fav("Work/"), {{"c.url", false}, {"b.url", false}});
    startPane("[Settings]\r\ngoHome=6\r\nMaxWins=2\r\n");

    QMenu* menu = menuOf("Work/");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu), (QStringList{"Open All Links", "Open Most Favorites", "-", "Set As Startup Folder",
                                        "Set As Most Favorite Folder", "-", "Rename", "Delete", "Find...", "Reset Order"}));
    menu->close();

    // Open All Links: the folder's shortcuts in tree order, at most MaxWins, the first at once.
    run("Work/", "Open All Links");
    EXPECT_EQ(frame()->pendingOpenCount(), 1);
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 2; }));
    EXPECT_EQ(addresses(), (QStringList{"http://127.0.0.1/c", "http://127.0.0.1/b"}));
    run("Work/", "Open Most Favorites");
    ASSERT_TRUE(runEventsUntil([&] { return addresses().size() == 3; }));
    EXPECT_EQ(addresses().last(), "http://127.0.0.1/b");

    // The start folder: set, bold, then unset; Open Start Folder then opens nothing.
    run("Work/", "Set As Startup Folder");
    EXPECT_EQ(application->store().values().startFolder, fav("Work/"));
    EXPECT_TRUE(item("Work/")->font(0).bold());
    run("Work/", "Unset Startup Folder");
    EXPECT_TRUE(application->store().values().startFolder.isEmpty());
    EXPECT_FALSE(item("Work/")->font(0).bold());
    frame()->runCommand(cmd::OpenStartFolder);
    EXPECT_EQ(frame()->pendingOpenCount(), 0);

    // The most-favorite folder mark lives in its paravelfolder.mic, made when missing.
    run("Work/", "Set As Most Favorite Folder");
    EXPECT_EQ(mark(fav("Work/paravelfolder.mic")), "1");
    EXPECT_EQ(item("Work/")->icon(0).cacheKey(), favorites::FavoriteIcons::get().mostFolder.cacheKey());
    run("Work/", "Unset Most Favorite Folder");
    EXPECT_EQ(mark(fav("Work/paravelfolder.mic")), "0");

    // Reset Order drops the record: the folder shows sorted.
    EXPECT_EQ(shows("Work/"), (QStringList{"c", "b", "Plans", "a"}));
    run("Work/", "Reset Order");
    EXPECT_TRUE(favorites().places().orderRecord(fav("Work/")).isEmpty());
    EXPECT_EQ(shows("Work/"), (QStringList{"Plans", "a", "b", "c"}));

    // Find...: a filter over the folder's tree (its subfolders filled to search them).
    run("Work/", "Find...");
    ASSERT_TRUE(pane->filterBox()->isVisible());
    pane->filterBox()->setText("PLAN");
    EXPECT_EQ(shows("Work/"), QStringList{"Plans"});
    EXPECT_EQ(shows("Work/Plans/"), QStringList{"plan"});
    EXPECT_EQ(shows(), QStringList{"Work"}) << "what lies outside the folder is out of the search";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(pane->filterBox(), &escape);
    EXPECT_FALSE(pane->filterBox()->isVisible());
    EXPECT_EQ(shows(), (QStringList{"Home", "Links", "Work"}));

    // Delete: a folder that holds favorites only after a question.
    prompter.answers.push_back(false);
    run("Home/", "Delete");
    EXPECT_TRUE(QFileInfo::exists(fav("Home/garden.url")));
    run("Home/", "Delete");
    EXPECT_EQ(prompter.asked.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(fav("Home")));
    EXPECT_EQ(shows(), (QStringList{"Links", "Work"}));
}

// Rename in place: the typed name renames the file (its extension kept) and the folder's
// order names it at the same place; a name that is taken changes nothing.
TEST_F(FavoritesPaneTest, RenameInPlaceRenamesTheFile)
{
    writeUrl(fav("a.url"), "http://127.0.0.1/a");
    writeUrl(fav("b.url"), "http://127.0.0.1/b");
    writeUrl(fav("Work/x.url"), "http://127.0.0.1/x");
    writeOrder(fav(), {{"b.url", false}, {"a.url", false}});
    startPane();
    auto rename = [&](const QString& rel, const QString& name) {
        run(rel, "Rename");
        ASSERT_TRUE(pane->tree()->editing());
        // The editor of an earlier rename is hidden at once but deleted only later.
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : pane->tree()->viewport()->findChildren<QLineEdit*>()) {
            if (e->isVisible())
                editor = e;
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(name);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &enter);
        runEventsUntil([&] { return !pane->tree()->editing(); });
    };
    rename("b.url", "Bee: one/two");
    EXPECT_TRUE(QFileInfo::exists(fav("Bee_ one-two.url")));
    EXPECT_FALSE(QFileInfo::exists(fav("b.url")));
    EXPECT_EQ(menuOrder(""), (QStringList{"Bee_ one-two.url", "a.url", "Links", "Work"}));
    EXPECT_EQ(shows().first(), "Bee_ one-two");

    rename("a.url", "Bee_ one-two");  // taken
    EXPECT_TRUE(QFileInfo::exists(fav("a.url")));
    EXPECT_EQ(item("a.url")->text(0), "a");

    rename("Work/", "Job");
    EXPECT_TRUE(QFileInfo::exists(fav("Job/x.url")));
    EXPECT_NE(frame()->favoritesRebuildState(), 0);
}

// A rename started before the tree was filled anew after the one before it keeps its
// editor: the late refill neither closes it nor takes its typed name.
TEST_F(FavoritesPaneTest, ARenameStartedBeforeTheLastRefillKeepsItsEditor)
{
    writeUrl(fav("a.url"), "http://127.0.0.1/a");
    writeUrl(fav("b.url"), "http://127.0.0.1/b");
    startPane();
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    pane->tree()->setFocus();
    auto editorOf = [&](const QString& rel) {
        return qobject_cast<QLineEdit*>(pane->tree()->itemWidget(item(rel), 0));
    };
    pane->tree()->setCurrentItem(item("a.url"));
    QTest::keyClick(pane->tree(), Qt::Key_F2);
    ASSERT_NE(editorOf("a.url"), nullptr);
    editorOf("a.url")->setText("First");
    QTest::keyClick(editorOf("a.url"), Qt::Key_Return);
    // Only the queued commit of the name runs: what it queued in turn waits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ASSERT_FALSE(pane->tree()->editing());
    ASSERT_TRUE(QFileInfo::exists(fav("First.url")));

    pane->tree()->setCurrentItem(item("b.url"));
    QTest::keyClick(pane->tree(), Qt::Key_F2);
    QLineEdit* editor = editorOf("b.url");
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->tree()->editing());
    EXPECT_EQ(editorOf("b.url"), editor);
    editor->setText("Second");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return !pane->tree()->editing(); }));
    EXPECT_TRUE(QFileInfo::exists(fav("Second.url")));
    runEventsUntil([&] { return item("First.url") && item("Second.url"); }, 2000);
    EXPECT_EQ(shows(), (QStringList{"Links", "First", "Second"}));
}

// F2 renames the current item in place, like "Rename" of its menu, also with the pane in
// the frame, whose own F2 key waits while the tree has the focus.
TEST_F(FavoritesPaneTest, F2RenamesTheCurrentItemInPlace)
{
    writeUrl(fav("a.url"), "http://127.0.0.1/a");
    start();
    pane = std::make_unique<FavoritesPane>(favorites(), frame());  // as the explorer bar holds it
    pane->setGeometry(0, 0, 300, 400);
    pane->show();
    pane->raise();
    frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    pane->tree()->setCurrentItem(item("a.url"));
    pane->tree()->setFocus();

    QTest::keyClick(pane->tree(), Qt::Key_F2);
    ASSERT_TRUE(pane->tree()->editing());
    auto* editor = qobject_cast<QLineEdit*>(pane->tree()->itemWidget(item("a.url"), 0));
    ASSERT_NE(editor, nullptr);
    editor->setText("Renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return !pane->tree()->editing(); }));
    EXPECT_TRUE(QFileInfo::exists(fav("Renamed.url")));
    EXPECT_FALSE(QFileInfo::exists(fav("a.url")));
}

// Dragging in the tree moves files between folders and orders them; the folder's record
// says the new order, and the menus show it after their rebuild.
TEST_F(FavoritesPaneTest, DraggingMovesAndReordersAndWritesTheOrderRecord)
{
    for (const char* f : {"a.url", "b.url", "c.url", "Work/x.url", "Work/y.url"})
        writeUrl(fav(f), "http://127.0.0.1/");
    startPane();
    FavoriteDragTree* tree = pane->tree();
    auto drag = [&](const QString& from, QPoint (*where)(QTreeWidget*, QTreeWidgetItem*), const QString& onto) {
        tree->setCurrentItem(item(from));
        tree->scrollToItem(item(onto));
        ASSERT_TRUE(dropSelectionAt(tree, where(tree, item(onto))));
    };
    drag("c.url", topOf, "a.url");
    EXPECT_EQ(menuOrder(""), (QStringList{"Links", "Work", "c.url", "a.url", "b.url"}));
    EXPECT_EQ(shows(), (QStringList{"Links", "Work", "c", "a", "b"}));

    tree->expandItem(item("Work/"));
    drag("b.url", bottomOf, "Work/x.url");
    EXPECT_TRUE(QFileInfo::exists(fav("Work/b.url")));
    EXPECT_EQ(menuOrder("Work/"), (QStringList{"x.url", "b.url", "y.url"}));
    EXPECT_EQ(shows("Work/"), (QStringList{"x", "b", "y"}));

    drag("Work/", topOf, "Links/");
    EXPECT_EQ(shows(), (QStringList{"Work", "Links", "c", "a"}));

    favorites().rebuild();
    QMenu* work = favorites().menus().menuOf(fav("Work/"));
    favorites().menus().ensureFilled(work);
    EXPECT_EQ(texts(work).mid(texts(work).indexOf("-") + 1), (QStringList{"x", "b", "y"}));
}

// Order records that are not what they should be: the tree shows what it can read of them,
// sorts the rest, and a drag writes a sound record over them.
TEST_F(FavoritesPaneTest, MalformedOrderRecordsFallBackToSorting)
{
    for (const char* f : {"a.url", "b.url", "c.url", "Cut/x.url", "Cut/y.url", "Text/p.url", "Text/q.url"})
        writeUrl(fav(f), "http://127.0.0.1/");
    QDir().mkpath(fav("Links"));
    {
        platform::Registry registry(dir.filePath("registry.json"));
        favorites::FavoritePlaces places(dir.filePath("Favorites"), registry);
        // A sound record of three entries (c, b, a), cut inside the size of its second entry.
        const QByteArray whole = favorites::writeMenuOrder({{"c.url", false}, {"b.url", false}, {"a.url", false}});
        const auto first = qFromLittleEndian<quint32>(whole.constData() + 20);
        places.writeOrderRecord(fav(), whole.left(20 + static_cast<int>(first) + 2));
        // A count far beyond what the record holds, and an entry whose size would run past its end.
        QByteArray huge = favorites::writeMenuOrder({{"y.url", false}});
        huge[16] = char(0xff);
        huge[17] = char(0xff);
        huge[20] = char(0x7f);
        huge[21] = char(0x7f);
        places.writeOrderRecord(fav("Cut/"), huge);
        // A value of another type than binary is no record.
        const QString key = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites\\Text";
        registry.createKey(platform::Registry::Root::CurrentUser, key);
        registry.writeString(platform::Registry::Root::CurrentUser, key, "Order", "q.url");
    }
    startPane();
    EXPECT_EQ(shows(), (QStringList{"c", "Cut", "Links", "Text", "a", "b"}));
    EXPECT_EQ(shows("Cut/"), (QStringList{"y", "x"})) << "its one readable entry first";
    EXPECT_EQ(shows("Text/"), (QStringList{"p", "q"}));

    pane->tree()->setCurrentItem(item("Cut/x.url"));
    ASSERT_TRUE(dropSelectionAt(pane->tree(), topOf(pane->tree(), item("Cut/y.url"))));
    EXPECT_EQ(shows("Cut/"), (QStringList{"x", "y"}));
    EXPECT_EQ(favorites::readMenuOrder(favorites().places().orderRecord(fav("Cut/"))).size(), 2u);
}
