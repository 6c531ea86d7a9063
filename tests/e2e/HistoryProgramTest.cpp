// The history as the program records it: the built program, pages on 127.0.0.1, and the
// history file it leaves under its $XDG_DATA_HOME.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"

#include "history/HistoryStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace e2e;

namespace {

class HistoryE2E : public ProgramHarness {
protected:
    TestServer server;
    QString historyFile() const { return dir.filePath("data/paravel/History.db"); }

    // The visits of `url` the file holds now, read beside the running program.
    int visitsOf(const QString& url) const { return peek(url, QStringLiteral("visit_count")).toInt(); }
    QString titleOf(const QString& url) const { return peek(url, QStringLiteral("title")).toString(); }

    // A column of the row of `url`, read beside the running program.
    QVariant peek(const QString& url, const QString& column) const
    {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(historyFile());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT %1 FROM urls WHERE url = ?").arg(column));
                q.addBindValue(url);
                if (q.exec() && q.next())
                    value = q.value(0);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        return value;
    }
};

}  // namespace

// Three pages opened one after another in one window, one of them twice and one without a
// title; a frame inside a page is no visit of its own.
TEST_F(HistoryE2E, EveryLoadedPageIsRecordedWithItsTitleAndVisits)
{
    server.page("/one.html", titled("Page one", "<iframe src='/inner.html'></iframe>"));
    server.page("/inner.html", titled("Inner"));
    server.page("/two.html", "<html><body>no title here</body></html>");
    server.page("/three.html", titled("Page three"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/one.html")}));
    ASSERT_TRUE(waitUntil([&] { return visitsOf(server.url("/one.html")) == 1; }));
    const PageTarget page = pageShowing("/one.html");
    ASSERT_FALSE(page.id.isEmpty());
    for (const auto& [next, visits] : {std::pair{"/two.html", 1}, {"/three.html", 1}, {"/one.html", 2}}) {
        evaluate(page, QStringLiteral("location.href = '%1'").arg(server.url(next)));
        ASSERT_TRUE(waitUntil([&] { return visitsOf(server.url(next)) == visits; }))
            << next << " " << server.requested.join(",").toStdString() << " " << visitsOf(server.url(next));
    }
    ASSERT_TRUE(quit());

    history::HistoryStore store(historyFile());
    ASSERT_TRUE(store.isOpen());
    const auto one = store.info(server.url("/one.html"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->title, QStringLiteral("Page one"));
    EXPECT_EQ(one->visits, 2);
    const auto two = store.info(server.url("/two.html"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->title, QString());  // the engine's stand-in title (the address) is no title
    EXPECT_TRUE(store.info(server.url("/three.html")));
    EXPECT_FALSE(store.info(server.url("/inner.html")));
    const auto sites = store.sites(store.today());
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].site, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(sites[0].pages, 3);
}

// A page whose script sets its title a while after it finished loading keeps that title in
// the history, as one visit.
TEST_F(HistoryE2E, ATitleSetAfterTheLoadIsTheVisitsTitle)
{
    server.page("/late.html", titled("Early", "<script>setTimeout(() => { document.title = 'Late title'; }, 400);"
                                              "</script>"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/late.html")}));
    ASSERT_TRUE(waitUntil([&] { return visitsOf(server.url("/late.html")) == 1; }));
    ASSERT_TRUE(waitUntil([&] { return titleOf(server.url("/late.html")) == QStringLiteral("Late title"); }))
        << titleOf(server.url("/late.html")).toStdString();
    ASSERT_TRUE(quit());

    history::HistoryStore store(historyFile());
    const auto late = store.info(server.url("/late.html"));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->title, QStringLiteral("Late title"));
    EXPECT_EQ(late->visits, 1);
}
