/*
 * Runs the history writes on a thread of its own. push and flush share a queue and two counters
 * under queueLock_, and run takes the whole queue after a short gathering wait. It applies each
 * operation through statements prepared once on its own connection and commits them as one
 * transaction. Each commit gets the next sequence number under commitLock_, the lock readSnapshot
 * also takes, and its changes go to the announce callback on the writer thread.
 */
#include "history/HistoryWriter.h"

#include "history/HistoryDatabase.h"
#include "history/HistoryRules.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <chrono>

namespace history {

namespace {

// A burst of visits (a group of pages opening) gathers this long into one transaction.
constexpr std::chrono::milliseconds kGather{100};

qint64 dayOf(qint64 ms)
{
    // Gives the Julian day of the moment in local time, so a day ends at local midnight; for
    // example, 2000-01-01 is day 2451545.
    return QDateTime::fromMSecsSinceEpoch(ms).date().toJulianDay();
}

// The statements of the writer, prepared once on its connection.
struct Statements {
    explicit Statements(QSqlDatabase& db)
        : find(db), upsert(db), retitle(db), removeUrl(db), removeDays(db), removeSiteDays(db), clear(db)
    {
        find.prepare(QStringLiteral("SELECT day, title, site FROM urls WHERE url = ?"));
        // A first visit inserts a count of 1. A later one overwrites title, site, day and last
        // visit and adds one, so a URL visited three times holds 3 and the third visit's time.
        upsert.prepare(QStringLiteral(
            "INSERT INTO urls (url, title, site, day, last_visit, visit_count) VALUES (?, ?, ?, ?, ?, 1) "
            "ON CONFLICT (url) DO UPDATE SET title = excluded.title, site = excluded.site, day = excluded.day, "
            "last_visit = excluded.last_visit, visit_count = urls.visit_count + 1"));
        retitle.prepare(QStringLiteral("UPDATE urls SET title = ? WHERE url = ?"));
        removeUrl.prepare(QStringLiteral("DELETE FROM urls WHERE url = ?"));
        removeDays.prepare(QStringLiteral("DELETE FROM urls WHERE day BETWEEN ? AND ?"));
        removeSiteDays.prepare(QStringLiteral("DELETE FROM urls WHERE site = ? AND day BETWEEN ? AND ?"));
        clear.prepare(QStringLiteral("DELETE FROM urls"));
    }
    QSqlQuery find, upsert, retitle, removeUrl, removeDays, removeSiteDays, clear;
};

bool run(QSqlQuery& q, std::initializer_list<QVariant> values)
{
    int i = 0;
    for (const QVariant& v : values)
        q.bindValue(i++, v);
    return q.exec();
}

// Applies one operation inside the open transaction; appends what changed.
bool applyOne(const HistoryOp& op, Statements& s, HistoryChanges& changes)
{
    HistoryChange c;
    switch (op.kind) {
    case HistoryOp::Visit: {
        c.kind = HistoryChange::Visited;
        c.url = op.url;
        c.site = siteOf(op.url);
        c.day = dayOf(op.time);
        c.title = op.title.isNull() ? QString(QLatin1String("")) : op.title;  // a null text binds as NULL
        if (!run(s.find, {op.url}))
            return false;
        if (s.find.next()) {
            c.previousDay = s.find.value(0).toLongLong();
            if (c.title.isEmpty())
                c.title = s.find.value(1).toString();  // a visit without a title keeps the one known
        }
        // Releases the find result before the upsert runs on the same connection; find is run
        // again by the next operation.
        s.find.finish();
        if (!run(s.upsert, {op.url, c.title, c.site, c.day, op.time}))
            return false;
        break;
    }
    case HistoryOp::Retitle:
        c.kind = HistoryChange::Retitled;
        c.url = op.url;
        c.title = op.title;
        if (!run(s.find, {op.url}))
            return false;
        if (!s.find.next())
            return true;  // deleted meanwhile
        c.day = s.find.value(0).toLongLong();
        c.site = s.find.value(2).toString();
        // An unchanged title returns without appending a change, so no Retitled is announced for
        // it.
        if (s.find.value(1).toString() == op.title) {
            s.find.finish();
            return true;  // nothing new
        }
        s.find.finish();
        if (!run(s.retitle, {op.title, op.url}))
            return false;
        break;
    case HistoryOp::RemoveUrl:
        c.kind = HistoryChange::UrlRemoved;
        c.url = op.url;
        if (!run(s.find, {op.url}))
            return false;
        if (!s.find.next())
            return true;  // gone already
        c.day = s.find.value(0).toLongLong();
        c.site = s.find.value(2).toString();
        s.find.finish();
        if (!run(s.removeUrl, {op.url}))
            return false;
        break;
    case HistoryOp::RemoveDays:
        c.kind = HistoryChange::DaysRemoved;
        c.site = op.site;
        c.firstDay = op.firstDay;
        c.lastDay = op.lastDay;
        if (!(op.site.isEmpty() ? run(s.removeDays, {op.firstDay, op.lastDay})
                                : run(s.removeSiteDays, {op.site, op.firstDay, op.lastDay})))
            return false;
        break;
    case HistoryOp::Clear:
        c.kind = HistoryChange::Cleared;
        if (!s.clear.exec())
            return false;
        break;
    }
    changes.push_back(c);
    return true;
}

}  // namespace

// thread_ is declared last, so the path, callback, locks and counters are built before run starts
// on the new thread.
HistoryWriter::HistoryWriter(QString path, Announce announce)
    : path_(std::move(path)), announce_(std::move(announce)), thread_([this] { run(); })
{
}

HistoryWriter::~HistoryWriter()
{
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        // stop_ is set under the lock so the writer's wait predicates cannot miss it. run still
        // drains what is queued before returning.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void HistoryWriter::push(HistoryOp op)
{
    {
        std::lock_guard<std::mutex> lock(queueLock_);
        queue_.push_back(std::move(op));
        ++asked_;
    }
    wake_.notify_one();
}

void HistoryWriter::flush()
{
    std::unique_lock<std::mutex> lock(queueLock_);
    const quint64 wanted = asked_;
    // hurry_ cuts the gathering wait short, so a flush does not also wait out kGather.
    hurry_ = true;
    wake_.notify_all();
    // Returns once the batch holding the last operation pushed before this call is committed or
    // dropped. For example, with asked_ at 5 and a batch of 3 in progress, it waits for the next
    // batch to set finished_ to 5.
    done_.wait(lock, [&] { return finished_ >= wanted; });
}

void HistoryWriter::readSnapshot(const std::function<void(quint64)>& read)
{
    std::lock_guard<std::mutex> lock(commitLock_);
    read(sequence_);
}

void HistoryWriter::run()
{
    HistoryDatabase db(path_, QStringLiteral("paravel-history-writer-%1").arg(quintptr(this)), false);
    std::unique_ptr<Statements> statements;
    // Without statements, batches are still taken and counted as finished, so flush returns, but
    // nothing is written or announced.
    if (db.isOpen())
        statements = std::make_unique<Statements>(db.db());

    std::unique_lock<std::mutex> lock(queueLock_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty())
            return;  // stopped, and nothing is left to write
        // Waits up to kGather with the lock released, so pushes arriving meanwhile join this
        // batch; stop_ or hurry_ ends the wait at once.
        wake_.wait_for(lock, kGather, [&] { return stop_ || hurry_; });
        std::vector<HistoryOp> ops;
        ops.swap(queue_);
        // taken equals the count of operations taken so far, because push raises asked_ under the
        // same lock that guards queue_.
        const quint64 taken = asked_;
        lock.unlock();

        HistoryChanges changes;
        if (statements && db.db().transaction()) {
            bool ok = true;
            for (const HistoryOp& op : ops) {
                if (!(ok = applyOne(op, *statements, changes)))
                    break;
            }
            // The commit and the sequence increment both happen under commitLock_, so readSnapshot
            // sees both or neither.
            std::lock_guard<std::mutex> commit(commitLock_);
            if (ok && db.db().commit()) {
                ++sequence_;
                for (HistoryChange& c : changes)
                    c.sequence = sequence_;
                // After clearing everything, the log still holds the pages as they were:
                // they go into the file (overwritten there) and the log is emptied.
                if (std::any_of(ops.begin(), ops.end(), [](const HistoryOp& op) { return op.kind == HistoryOp::Clear; }))
                    QSqlQuery(db.db()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            } else {
                // changes is cleared so a failed batch announces nothing, not even the operations
                // applied before the failing one.
                db.db().rollback();
                changes.clear();
            }
        }
        if (!changes.isEmpty())
            announce_(changes);

        lock.lock();
        finished_ = taken;
        // hurry_ stays set while operations pushed during this batch still wait, so a pending
        // flush also skips the next gathering.
        if (finished_ == asked_)
            hurry_ = false;
        done_.notify_all();
    }
}

}  // namespace history
