#include "HistoryFixture.h"
#include "ScriptedPrompter.h"

#include "command/CommandIds.h"
#include "history/HistoryActions.h"
#include "history/HistoryModel.h"
#include "history/HistoryPane.h"
#include "history/HistoryRules.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace history;

namespace {

struct RecordingActions : HistoryActions {
    ScriptedPrompter prompts;
    QStringList opened;     // "url" or "url (Ctrl)"
    QStringList favorites;  // "url|title"
    void openPage(const QString& url, bool ctrlHeld) override { opened << (ctrlHeld ? url + " (Ctrl)" : url); }
    void addToFavorites(const QString& url, const QString& title) override { favorites << url + '|' + title; }
    ui::Prompter& prompter() override { return prompts; }
};

QStringList childTexts(const QAbstractItemModel& m, const QModelIndex& parent = {})
{
    QStringList out;
    for (int r = 0; r < m.rowCount(parent); ++r)
        out << m.index(r, 0, parent).data().toString();
    return out;
}

// Waits until the store's commits reached the tree.
void settle(HistoryStore& s)
{
    s.flush();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

struct HistoryPaneTest : HistoryFixture {
    RecordingActions actions;
    const QDate wed{2026, 12, 9};

    void SetUp() override
    {
        HistoryStore& s = open();
        s.record("http://b.test/old.html", "Old", at(QDate(2026, 11, 20), 9));  // three weeks ago
        s.record("http://a.test/one.html", "One", at(QDate(2026, 12, 7), 9));   // Monday
        s.record("http://a.test/two.html", "", at(QDate(2026, 12, 8), 9));      // Tuesday
        s.record("file:///tmp/notes.txt", "", at(QDate(2026, 12, 8), 10));
        s.record("http://a.test/one.html", "One", at(QDate(2026, 12, 3), 9));   // last week, then Monday again
        s.record("http://a.test/one.html", "One", at(QDate(2026, 12, 7), 10));
        s.record("http://c.test/", "C", at(wed, 8));
        s.record("http://a.test/now.html", "Now", at(wed, 9));
        s.flush();
    }
};

TEST_F(HistoryPaneTest, PeriodsInKeyOrderSitesAndPagesFilledWhenExpanded)
{
    HistoryPane pane(*store, actions);
    HistoryModel& m = *pane.model();
    EXPECT_EQ(childTexts(m), (QStringList{"3 Weeks ago", "Monday", "Tuesday", "Today"}));
    const QModelIndex tuesday = m.index(2, 0);
    EXPECT_EQ(childTexts(m, tuesday), (QStringList{"My Computer", "a.test"}));
    const QModelIndex today = m.index(3, 0);
    EXPECT_EQ(childTexts(m, today), (QStringList{"a.test", "c.test"}));

    const QModelIndex site = m.index(1, 0, tuesday);
    EXPECT_TRUE(m.hasChildren(site));
    EXPECT_EQ(m.rowCount(site), 0);  // not read yet
    pane.view()->expand(tuesday);
    pane.view()->expand(site);
    EXPECT_EQ(childTexts(m, site), QStringList{"two.html"});
    EXPECT_EQ(m.url(m.index(0, 0, site)), QStringLiteral("http://a.test/two.html"));
}

TEST_F(HistoryPaneTest, NewVisitsAreFollowedWithoutReadingTheTreeAgain)
{
    HistoryPane pane(*store, actions);
    HistoryModel& m = *pane.model();
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    const QModelIndex todaysA = m.find(-5, "a.test");
    pane.view()->expand(m.find(-5));
    pane.view()->expand(todaysA);
    EXPECT_EQ(childTexts(m, todaysA), QStringList{"Now"});

    // A revisit from Monday moves the page to today; Monday, left empty, goes.
    store->record("http://a.test/one.html", "One again", at(wed, 11));
    // A new site today, and a new page of a known one.
    store->record("http://d.test/x.html", "", at(wed, 11));
    store->record("http://a.test/new.html", "New", at(wed, 12));
    settle(*store);

    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(childTexts(m), (QStringList{"3 Weeks ago", "Tuesday", "Today"}));
    EXPECT_EQ(childTexts(m, m.find(-5)), (QStringList{"a.test", "c.test", "d.test"}));
    EXPECT_EQ(childTexts(m, m.find(-5, "a.test")), (QStringList{"New", "One again", "Now"}));
    EXPECT_EQ(childTexts(m, m.find(-5, "d.test")), QStringList{"x.html"});

    // A title set after the visit renames the page item in place.
    store->retitle("http://a.test/new.html", "New, renamed");
    settle(*store);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(childTexts(m, m.find(-5, "a.test")), (QStringList{"New, renamed", "One again", "Now"}));

    // A tree read afresh shows the same.
    HistoryPane fresh(*store, actions);
    EXPECT_EQ(childTexts(*fresh.model()), childTexts(m));
    EXPECT_EQ(childTexts(*fresh.model(), fresh.model()->find(-5)), childTexts(m, m.find(-5)));
}

TEST_F(HistoryPaneTest, ANewPeriodGoesBeforeTheFirstGreaterKey)
{
    HistoryPane pane(*store, actions);
    store->record("http://e.test/", "", at(QDate(2026, 12, 1), 9));  // last week
    settle(*store);
    EXPECT_EQ(childTexts(*pane.model()), (QStringList{"3 Weeks ago", "Last Week", "Monday", "Tuesday", "Today"}));
}

TEST_F(HistoryPaneTest, ClickingAPageOpensItAndCtrlAsksForANewWindow)
{
    HistoryPane pane(*store, actions);
    pane.resize(300, 400);
    pane.show();
    HistoryModel& m = *pane.model();
    const QModelIndex today = m.find(-5);
    const QModelIndex site = m.find(-5, "c.test");
    // A click on a period or site opens and closes it.
    QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {}, pane.view()->visualRect(today).center());
    EXPECT_TRUE(pane.view()->isExpanded(today));
    QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {}, pane.view()->visualRect(site).center());
    ASSERT_TRUE(pane.view()->isExpanded(site));
    const QModelIndex page = m.index(0, 0, site);
    QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {}, pane.view()->visualRect(page).center());
    QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, pane.view()->visualRect(page).center());
    EXPECT_EQ(actions.opened, (QStringList{"http://c.test/", "http://c.test/ (Ctrl)"}));
}

TEST_F(HistoryPaneTest, MenusOfFoldersAndPages)
{
    HistoryPane pane(*store, actions);
    HistoryModel& m = *pane.model();
    auto ids = [&](const QModelIndex& i) {
        std::unique_ptr<QMenu> menu(pane.menuFor(i));
        QList<int> out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                out << a->data().toInt();
        return out;
    };
    EXPECT_EQ(ids(m.find(-5)), QList<int>{cmd::HistoryFolderDelete});
    EXPECT_EQ(ids(m.find(-5, "a.test")), QList<int>{cmd::HistoryFolderDelete});
    m.fetchMore(m.find(-5, "a.test"));
    EXPECT_EQ(ids(m.index(0, 0, m.find(-5, "a.test"))),
              (QList<int>{cmd::HistoryAddToFavorites, cmd::HistoryUrlDelete, cmd::HistoryProperties}));
}

TEST_F(HistoryPaneTest, DeletingASiteAPeriodAndAPage)
{
    HistoryPane pane(*store, actions);
    HistoryModel& m = *pane.model();
    pane.runCommand(cmd::HistoryFolderDelete, m.find(-6, "a.test"));  // Tuesday's a.test
    settle(*store);
    EXPECT_EQ(childTexts(m, m.find(-6)), QStringList{"My Computer"});
    EXPECT_FALSE(store->info("http://a.test/two.html"));
    EXPECT_TRUE(store->info("file:///tmp/notes.txt"));

    pane.runCommand(cmd::HistoryFolderDelete, m.find(-6));  // all of Tuesday
    settle(*store);
    EXPECT_EQ(childTexts(m), (QStringList{"3 Weeks ago", "Monday", "Today"}));
    EXPECT_FALSE(store->info("file:///tmp/notes.txt"));

    const QModelIndex site = m.find(-5, "a.test");
    m.fetchMore(site);
    pane.runCommand(cmd::HistoryUrlDelete, m.index(0, 0, site));
    settle(*store);
    EXPECT_FALSE(store->info("http://a.test/now.html"));
    EXPECT_EQ(childTexts(m, m.find(-5)), QStringList{"c.test"});  // its only page went
    EXPECT_TRUE(store->info("http://a.test/one.html"));
}

TEST_F(HistoryPaneTest, AddToFavoritesAndProperties)
{
    HistoryPane pane(*store, actions);
    HistoryModel& m = *pane.model();
    const QModelIndex site = m.find(-7, "a.test");
    m.fetchMore(site);
    const QModelIndex page = m.index(0, 0, site);
    pane.runCommand(cmd::HistoryAddToFavorites, page);
    EXPECT_EQ(actions.favorites, QStringList{"http://a.test/one.html|One"});
    pane.runCommand(cmd::HistoryProperties, page);
    ASSERT_EQ(actions.prompts.told.size(), 1);
    const QString told = actions.prompts.told.first();
    EXPECT_TRUE(told.contains("URL: http://a.test/one.html")) << told.toStdString();
    EXPECT_TRUE(told.contains("Title: One")) << told.toStdString();
    EXPECT_TRUE(told.contains("Visit count: 3")) << told.toStdString();
    EXPECT_TRUE(told.contains("2026")) << told.toStdString();
}

// When the day has changed, the names of all periods change: the tree is read again.
TEST_F(HistoryPaneTest, ANewDayReadsTheTreeAgain)
{
    HistoryPane pane(*store, actions);
    clockMs = at(QDate(2026, 12, 10), 9);  // Thursday
    store->record("http://c.test/", "C", clockMs);
    settle(*store);
    EXPECT_EQ(childTexts(*pane.model()), (QStringList{"3 Weeks ago", "Monday", "Tuesday", "Wednesday", "Today"}));
}

// Typing in the search field puts the matching pages in the tree's place, the last visited
// first, as the user types; a click opens one, Enter the first; a page deleted from its menu
// leaves the matches; an empty field brings the tree back.
TEST_F(HistoryPaneTest, TheSearchFieldFiltersAsTheUserTypes)
{
    HistoryPane pane(*store, actions);
    pane.resize(300, 400);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    auto shown = [&] {
        QStringList out;
        for (int i = 0; i < pane.results()->count(); ++i)
            out << pane.results()->item(i)->text();
        return out;
    };
    QTest::mouseClick(pane.searchField(), Qt::LeftButton);  // the user clicks into the field
    QTest::keyClicks(pane.searchField(), "a.t");
    EXPECT_FALSE(pane.view()->isVisible());
    ASSERT_TRUE(pane.results()->isVisible());
    EXPECT_EQ(shown(), (QStringList{"Now", "http://a.test/two.html", "One"})) << "newest first; no title: the address";
    QTest::keyClicks(pane.searchField(), "est/o");
    EXPECT_EQ(shown(), QStringList{"One"});
    QTest::keySequence(pane.searchField(), QKeySequence::SelectAll);
    QTest::keyClicks(pane.searchField(), "NOW");
    ASSERT_EQ(shown(), QStringList{"Now"});
    QTest::keyClick(pane.searchField(), Qt::Key_Return);
    const QRect first = pane.results()->visualItemRect(pane.results()->item(0));
    QTest::mouseClick(pane.results()->viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    EXPECT_EQ(actions.opened, (QStringList{"http://a.test/now.html", "http://a.test/now.html (Ctrl)"}));

    QTest::keySequence(pane.searchField(), QKeySequence::SelectAll);
    QTest::keyClicks(pane.searchField(), "test");
    ASSERT_EQ(shown().size(), 5);
    store->removeUrl("http://c.test/");
    settle(*store);
    EXPECT_FALSE(shown().contains("C")) << "a deleted page leaves the matches";

    pane.searchField()->clear();
    EXPECT_TRUE(pane.view()->isVisible());
    EXPECT_FALSE(pane.results()->isVisible());
}
