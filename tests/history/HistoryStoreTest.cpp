#include "HistoryFixture.h"
#include "TestFiles.h"

#include "history/HistoryDatabase.h"
#include "history/HistoryRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace history;

namespace {

// The file's own verdict on itself, from a connection of its own.
QString integrity(const QString& path)
{
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                verdict = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
    return verdict;
}

}  // namespace

using HistoryStoreTest = HistoryFixture;

TEST_F(HistoryStoreTest, VisitsAreRecordedAndReadBackAfterReopening)
{
    HistoryStore& s = open();
    ASSERT_TRUE(s.isOpen());
    EXPECT_FALSE(s.openingNote());
    s.record("http://a.test/one.html", "One", at(QDate(2026, 12, 9), 9));
    s.record("http://a.test/two.html", QString(), at(QDate(2026, 12, 9), 10));  // as the engine gives it
    s.record("http://a.test/one.html", "", at(QDate(2026, 12, 9), 11));  // no title: keeps "One"
    s.record("https://b.test/", "B", at(QDate(2026, 12, 1), 8));         // last week
    s.record("about:blank", "", at(QDate(2026, 12, 9), 11));             // not kept
    s.record("paravel-blocked:gif", "", at(QDate(2026, 12, 9), 11));     // not kept
    s.flush();

    open();  // a new run on the same file
    const auto one = store->info("http://a.test/one.html");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->title, QStringLiteral("One"));
    EXPECT_EQ(one->visits, 2);
    EXPECT_EQ(one->lastVisit.toMSecsSinceEpoch(), at(QDate(2026, 12, 9), 11));
    EXPECT_FALSE(store->info("about:blank"));
    EXPECT_FALSE(store->info("paravel-blocked:gif"));

    const auto sites = store->sites(today());
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].key, -8);
    EXPECT_EQ(sites[0].site, QStringLiteral("b.test"));
    EXPECT_EQ(sites[1].key, -5);
    EXPECT_EQ(sites[1].site, QStringLiteral("a.test"));
    EXPECT_EQ(sites[1].pages, 2);
    const auto days = daysOf(-5, today());
    const auto pages = store->pages("a.test", days.first, days.second);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].url, QStringLiteral("http://a.test/one.html"));  // the last visited first
    EXPECT_EQ(pages[1].title, QString());
}

// A title that comes after the visit (a script sets it later) replaces the one recorded;
// the visit is not counted again. The engine's stand-in title, an empty one and a URL the
// history does not hold change nothing.
TEST_F(HistoryStoreTest, ALaterTitleReplacesTheTitleWithoutAVisit)
{
    HistoryStore& s = open();
    const QString url = QStringLiteral("http://a.test/late.html");
    const qint64 visit = at(QDate(2026, 12, 9), 9);
    s.record(url, url, visit);  // loaded while its title was still the address
    s.flush();
    QCoreApplication::processEvents();  // its commit is told
    std::vector<HistoryChange> seen;
    QObject::connect(&s, &HistoryStore::changed, [&](const HistoryChanges& c) { seen.insert(seen.end(), c.begin(), c.end()); });
    s.retitle(url, QStringLiteral("Late title"));
    s.retitle(url, QStringLiteral("a.test/late.html"));
    s.retitle(url, QString());
    s.retitle(QStringLiteral("http://a.test/never.html"), QStringLiteral("Never"));
    s.flush();
    QCoreApplication::processEvents();

    const auto info = s.info(url);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, QStringLiteral("Late title"));
    EXPECT_EQ(info->visits, 1);
    EXPECT_EQ(info->lastVisit.toMSecsSinceEpoch(), visit);
    EXPECT_FALSE(s.info(QStringLiteral("http://a.test/never.html")));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, HistoryChange::Retitled);
    EXPECT_EQ(seen[0].site, QStringLiteral("a.test"));
    EXPECT_EQ(seen[0].day, QDate(2026, 12, 9).toJulianDay());
}

// The store works the period out in SQL for the whole table; it must agree with the rule.
TEST_F(HistoryStoreTest, PeriodsOfTheStoreAgreeWithTheRuleForEveryWeekday)
{
    HistoryStore& s = open();
    const QDate sunday(2026, 12, 13);
    for (int ago = 0; ago < 42; ++ago)
        s.record(QStringLiteral("http://d%1.test/").arg(ago), "", at(sunday.addDays(-ago), ago % 2 ? 0 : 23, 30));
    s.flush();
    for (QDate today(2026, 12, 7); today <= sunday; today = today.addDays(1)) {
        for (const SiteCount& c : s.sites(today)) {
            const int ago = c.site.mid(1, c.site.indexOf('.') - 1).toInt();
            EXPECT_EQ(c.key, periodOf(sunday.addDays(-ago), today).key) << c.site.toStdString() << " today "
                                                                         << today.toString().toStdString();
        }
    }
}

TEST_F(HistoryStoreTest, DeletingAUrlASiteAPeriodAndEverything)
{
    HistoryStore& s = open();
    const QDate wed(2026, 12, 9), lastWeek(2026, 12, 2);
    s.record("http://a.test/1", "", at(wed, 9));
    s.record("http://a.test/2", "", at(wed, 9));
    s.record("http://b.test/1", "", at(wed, 9));
    s.record("http://a.test/3", "", at(lastWeek, 9));
    s.record("http://c.test/1", "", at(lastWeek, 9));
    s.flush();

    s.removeUrl("http://a.test/1");
    const auto today = daysOf(-5, wed);
    s.removeDays(today.first, today.second, "b.test");
    s.flush();
    EXPECT_FALSE(s.info("http://a.test/1"));
    EXPECT_FALSE(s.info("http://b.test/1"));
    EXPECT_TRUE(s.info("http://a.test/2"));
    const auto week = daysOf(-8, wed);
    s.removeDays(week.first, week.second);
    s.flush();
    EXPECT_FALSE(s.info("http://a.test/3"));
    EXPECT_FALSE(s.info("http://c.test/1"));
    EXPECT_TRUE(s.info("http://a.test/2"));
    s.clearAll();
    s.flush();
    EXPECT_TRUE(s.sites(wed).empty());
}

// A bound value is a value: an address full of quotes is stored as it is.
TEST_F(HistoryStoreTest, AddressesWithQuotesAreValues)
{
    HistoryStore& s = open();
    const QString odd = QStringLiteral("http://q.test/a'b\";DROP TABLE urls;--");
    s.record(odd, "it's", clockMs);
    s.flush();
    ASSERT_TRUE(s.info(odd));
    EXPECT_EQ(s.info(odd)->title, QStringLiteral("it's"));
}

TEST_F(HistoryStoreTest, AFileThatIsNotSqliteIsMovedAsideAndANewOneStarted)
{
    const QByteArray bytes = readFile(fixture("malformed/history-not-sqlite.db"));
    ASSERT_FALSE(bytes.isEmpty());
    writeFile(path(), bytes);
    HistoryStore& s = open();
    ASSERT_TRUE(s.openingNote());
    const QString aside = path() + ".damaged";
    EXPECT_TRUE(s.openingNote()->contains(aside)) << s.openingNote()->toStdString();
    EXPECT_EQ(readFile(aside), bytes);  // kept, not deleted
    ASSERT_TRUE(s.isOpen());
    s.record("http://a.test/", "A", clockMs);
    s.flush();
    EXPECT_TRUE(s.info("http://a.test/"));
    // The next run finds a good file and says nothing.
    open();
    EXPECT_FALSE(store->openingNote());
    EXPECT_TRUE(store->info("http://a.test/"));
}

TEST_F(HistoryStoreTest, AFileOfANewerSchemaIsMovedAsideUntouched)
{
    const QByteArray bytes = readFile(fixture("malformed/history-newer-schema.db"));
    ASSERT_FALSE(bytes.isEmpty());
    writeFile(path(), bytes);
    writeFile(path() + ".newer", "an earlier one");  // a name already taken is not overwritten
    HistoryStore& s = open();
    ASSERT_TRUE(s.openingNote());
    EXPECT_TRUE(s.openingNote()->contains("version 99")) << s.openingNote()->toStdString();
    EXPECT_EQ(readFile(path() + ".newer"), QByteArray("an earlier one"));
    EXPECT_EQ(readFile(path() + ".newer2"), bytes);
    ASSERT_TRUE(s.isOpen());
    s.record("http://a.test/", "A", clockMs);
    s.flush();
    EXPECT_TRUE(s.info("http://a.test/"));
}

// A file of an older version is migrated, keeping nothing from the earlier schema but
// what it holds; version 0 is the empty file.
TEST_F(HistoryStoreTest, AnEmptyFileIsMigratedToTheCurrentSchema)
{
    writeFile(path(), QByteArray());
    HistoryStore& s = open();
    EXPECT_FALSE(s.openingNote());
    s.flush();
    store.reset();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    {
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), HistoryDatabase::kSchemaVersion);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("version"));
}

// A writer killed outright in the middle of a burst: the file opens, is whole, and holds
// every visit whose commit was announced before the kill.
TEST_F(HistoryStoreTest, AKillDuringABurstLosesNothingCommitted)
{
    QProcess writer;
    writer.start(QStringLiteral(HISTORY_BURST_EXE), {path()});
    ASSERT_TRUE(writer.waitForStarted());
    int committed = 0;
    while (committed < 3000 && writer.state() == QProcess::Running) {
        if (!writer.canReadLine() && !writer.waitForReadyRead(20000))
            break;
        while (writer.canReadLine())
            committed = std::max(committed, writer.readLine().trimmed().toInt());
    }
    ASSERT_GE(committed, 3000) << writer.readAllStandardError().toStdString();
    writer.kill();  // SIGKILL, while it goes on writing
    ASSERT_TRUE(writer.waitForFinished());
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(integrity(path()), QStringLiteral("ok"));
    HistoryStore& s = open();
    EXPECT_FALSE(s.openingNote());
    for (int i = 0; i < committed; ++i)
        ASSERT_TRUE(s.info(QStringLiteral("http://site%1.test/page%2").arg(i % 97).arg(i))) << i;
}
