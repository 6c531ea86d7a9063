#include "HistoryFixture.h"
#include "TestFiles.h"

#include "history/HistoryDatabase.h"
#include "history/HistoryRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The History pane's search: every word must be in the address or the title, in any case, a
// word of one or two letters as well as a longer one; the last visited first; characters that
// mean something to SQL or to the index are plain text; a title changed later is found by its
// new words, a deleted page no more.
TEST_F(HistoryStoreTest, SearchFindsEveryWordInTheAddressOrTitleNewestFirst)
{
    HistoryStore& s = open();
    const QDate wed(2026, 12, 9);
    s.record("http://news.test/world", "World News", at(wed, 8));
    s.record("http://news.test/sport", "Football results", at(wed, 9));
    s.record("https://shop.test/cart?id=5", "Your Cart - 100% safe", at(wed, 10));
    s.record("http://docs.test/a_b", "Qt \"quoted\" guide", at(wed, 11));
    s.record("http://old.test/", "Ancient", at(wed, 7));
    s.retitle("http://old.test/", "Renamed page");
    s.removeUrl("http://news.test/world");
    s.flush();
    const struct {
        const char* text;
        QStringList urls;
    } cases[] = {
        {"news", {"http://news.test/sport"}},                                  // deleted pages are gone
        {"FOOTBALL", {"http://news.test/sport"}},                              // any case
        {"test", {"http://docs.test/a_b", "https://shop.test/cart?id=5", "http://news.test/sport", "http://old.test/"}},
        {"cart 100%", {"https://shop.test/cart?id=5"}},                        // two words, one with %
        {"%", {"https://shop.test/cart?id=5"}},                                // a short word, taken literally
        {"_", {"http://docs.test/a_b"}},
        {"a_b", {"http://docs.test/a_b"}},
        {"\"quoted\"", {"http://docs.test/a_b"}},                              // quotes are text
        {"renamed", {"http://old.test/"}},                                     // the later title
        {"ancient", {}},                                                       // not the old one
        {"qt guide", {"http://docs.test/a_b"}},
        {"football world", {}},                                                // every word must match
        {"   ", {}},
    };
    for (const auto& c : cases) {
        QStringList found;
        for (const PageRow& row : s.search(QString::fromUtf8(c.text), 50))
            found << row.url;
        EXPECT_EQ(found, c.urls) << c.text;
    }
    EXPECT_EQ(s.search("test", 2).size(), 2u) << "at most the limit";
}

// The address box's completions from the history: addresses the text begins, with or without
// the scheme and "www.", the most visited first.
TEST_F(HistoryStoreTest, CompletionsAreVisitedAddressesTheTextBegins)
{
    HistoryStore& s = open();
    const QDate wed(2026, 12, 9);
    for (int i = 0; i < 3; ++i)
        s.record("https://www.example.test/often", "", at(wed, 8 + i));
    s.record("http://example.test/once", "", at(wed, 9));
    s.record("http://other.test/example", "", at(wed, 9));
    s.record("file:///home/me/example.html", "", at(wed, 9));
    s.flush();
    const struct {
        const char* text;
        QStringList urls;
    } cases[] = {
        {"exam", {"https://www.example.test/often", "http://example.test/once"}},
        {"EXAM", {"https://www.example.test/often", "http://example.test/once"}},
        {"www.ex", {"https://www.example.test/often"}},
        {"http://ex", {"http://example.test/once"}},
        {"file:///home", {"file:///home/me/example.html"}},
        {"example.test/o", {"https://www.example.test/often", "http://example.test/once"}},
        {"nothing", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.completions(QString::fromUtf8(c.text), 12), c.urls) << c.text;
    EXPECT_EQ(s.completions("exam", 1), QStringList{"https://www.example.test/often"});
}

// A history file of the first version (no search index) is taken up to the current one: its
// pages can be searched at once, and nothing of it is lost.
TEST_F(HistoryStoreTest, AFileOfTheFirstVersionGetsItsSearchIndex)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"CREATE TABLE urls (id INTEGER PRIMARY KEY, url TEXT NOT NULL UNIQUE, title TEXT NOT NULL DEFAULT '',"
              " site TEXT NOT NULL DEFAULT '', day INTEGER NOT NULL, last_visit INTEGER NOT NULL,"
              " visit_count INTEGER NOT NULL DEFAULT 0)",
              "CREATE INDEX urls_site_day ON urls(site, day)", "CREATE INDEX urls_day ON urls(day)",
              "INSERT INTO urls VALUES (1, 'http://kept.test/', 'Kept page', 'kept.test', 2461384, 1765270800000, 4)",
              "PRAGMA user_version = 1"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    HistoryStore& s = open();
    ASSERT_TRUE(s.isOpen());
    ASSERT_EQ(s.search("kept", 10).size(), 1u);
    EXPECT_EQ(s.info("http://kept.test/")->visits, 4);
    EXPECT_EQ(integrity(path()), "ok");
}

// A history file another program holds, one damaged inside, and a folder in its place: the
// first two are never thrown away unasked for (the held one is left as it is, the damaged one
// is moved aside and a new history started), and whenever the run keeps no history the user
// is told once why.
TEST_F(HistoryStoreTest, HeldDamagedAndUnusableFilesAreToldAndNeverLost)
{
    {
        HistoryStore& s = open();
        for (int i = 0; i < 400; ++i)
            s.record(QStringLiteral("http://site%1.test/page.html").arg(i), QStringLiteral("Page %1").arg(i), clockMs);
        s.flush();
        store.reset();
    }
    const QByteArray healthy = readFile(path());
    ASSERT_GT(healthy.size(), 8 * 4096);

    {  // another program writes to it and holds on
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery hold(db);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(hold.exec(QStringLiteral("UPDATE urls SET visit_count = visit_count + 1")));
        HistoryStore& s = open();
        EXPECT_FALSE(s.isOpen()) << "no history this run";
        ASSERT_TRUE(s.openingNote().has_value());
        EXPECT_TRUE(s.openingNote()->contains("in use")) << s.openingNote()->toStdString();
        store.reset();
        hold.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_FALSE(QFile::exists(path() + ".damaged")) << "a held file is not set aside";
    {
        HistoryStore& s = open();
        ASSERT_TRUE(s.isOpen()) << "free again, the next run has it all";
        EXPECT_EQ(s.info("http://site7.test/page.html")->visits, 1);
        store.reset();
    }

    // Damaged inside: pages past the header overwritten.
    QByteArray damaged = readFile(path());
    for (int i = 2 * 4096; i < 6 * 4096; ++i)
        damaged[i] = char(0xA5);
    writeFile(path(), damaged);
    QFile::remove(path() + "-wal");
    QFile::remove(path() + "-shm");
    {
        HistoryStore& s = open();
        ASSERT_TRUE(s.openingNote().has_value()) << "told, not silent";
        EXPECT_TRUE(s.openingNote()->contains("damaged")) << s.openingNote()->toStdString();
        EXPECT_EQ(readFile(path() + ".damaged"), damaged) << "set aside as it was";
        ASSERT_TRUE(s.isOpen());
        s.record("http://new.test/", "New", clockMs);
        s.flush();
        EXPECT_TRUE(s.info("http://new.test/").has_value()) << "a new history records again";
        store.reset();
    }

    // A folder where the file should be.
    const QString folderInPlace = dir.filePath("elsewhere/History.db");
    QDir().mkpath(folderInPlace);
    HistoryStore elsewhere(folderInPlace, [this] { return clockMs; });
    EXPECT_FALSE(elsewhere.isOpen());
    ASSERT_TRUE(elsewhere.openingNote().has_value()) << "history is off, and the user hears it";
    EXPECT_TRUE(QFileInfo(folderInPlace).isDir()) << "left as it is";
}
