/*
 * Keeps the history in an SQLite file with edits and reads on separate paths. Edits become
 * HistoryOp values pushed to a HistoryWriter, which runs them on its own thread and reports
 * committed changes; announce relays them as changed() on the store's thread. Reads use a separate
 * HistoryDatabase connection on the calling thread. When that connection fails to open, no writer
 * is made, and every method then does nothing or returns empty. sites reads inside a writer
 * snapshot and hands back its commit sequence, so a tree built from it can be matched to later
 * commits.
 */
#include "history/HistoryStore.h"

#include "history/HistoryDatabase.h"
#include "history/HistoryRules.h"
#include "history/HistoryWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace history {

HistoryStore::HistoryStore(const QString& path, Clock clock, QObject* parent)
    : QObject(parent), path_(path), clock_(std::move(clock))
{
    qRegisterMetaType<HistoryChanges>();
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // The connection name contains the object's address, so two stores never share a Qt SQL
    // connection name.
    reader_ = std::make_unique<HistoryDatabase>(path_, QStringLiteral("paravel-history-%1").arg(quintptr(this)), true);
    note_ = reader_->note();
    if (reader_->isOpen())
        writer_ = std::make_unique<HistoryWriter>(path_, [this](const HistoryChanges& c) { announce(c); });
}

HistoryStore::~HistoryStore()
{
    writer_.reset();  // what was queued is written first
}

QString HistoryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/paravel/History.db");
}

bool HistoryStore::isOpen() const
{
    return writer_ != nullptr;
}

qint64 HistoryStore::now() const
{
    // An injected clock replaces system time; today() then reads the local date of that instant.
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

QDate HistoryStore::today() const
{
    return QDateTime::fromMSecsSinceEpoch(now()).date();
}

// Runs on the writer thread: the changes cross to this object's thread, and are dropped
// when the store is gone by then.
void HistoryStore::announce(const HistoryChanges& changes)
{
    // The lambda captures the changes by value, and `this` as context makes it run in the store's
    // thread's event loop.
    QMetaObject::invokeMethod(this, [this, changes] { emit changed(changes); }, Qt::QueuedConnection);
}

void HistoryStore::record(const QString& url, const QString& title)
{
    record(url, title, now());
}

void HistoryStore::record(const QString& url, const QString& title, qint64 whenMs)
{
    if (!writer_ || !isRecorded(url))
        return;
    HistoryOp op;
    op.url = url;
    // A title that merely repeats the address is stored as empty.
    op.title = recordedTitle(url, title);
    op.time = whenMs;
    writer_->push(std::move(op));
}

void HistoryStore::retitle(const QString& url, const QString& title)
{
    if (!writer_ || !isRecorded(url))
        return;
    HistoryOp op;
    op.kind = HistoryOp::Retitle;
    op.url = url;
    op.title = recordedTitle(url, title);
    // A retitle to no real title is dropped, so it cannot erase a stored title.
    if (op.title.isEmpty())
        return;
    writer_->push(std::move(op));
}

void HistoryStore::removeUrl(const QString& url)
{
    if (!writer_)
        return;
    HistoryOp op;
    op.kind = HistoryOp::RemoveUrl;
    op.url = url;
    writer_->push(std::move(op));
}

void HistoryStore::removeDays(qint64 firstDay, qint64 lastDay, const QString& site)
{
    if (!writer_)
        return;
    HistoryOp op;
    op.kind = HistoryOp::RemoveDays;
    op.firstDay = firstDay;
    op.lastDay = lastDay;
    op.site = site;
    writer_->push(std::move(op));
}

void HistoryStore::clearAll()
{
    if (!writer_)
        return;
    HistoryOp op;
    op.kind = HistoryOp::Clear;
    writer_->push(std::move(op));
}

void HistoryStore::flush()
{
    if (writer_)
        writer_->flush();
}

std::vector<SiteCount> HistoryStore::sites(QDate today, quint64* sequence) const
{
    std::vector<SiteCount> out;
    if (!writer_)
        return out;
    // The period key of each URL, as periodOf gives it, worked out by SQLite for the whole
    // table at once: this week's days by weekday, earlier ones by whole weeks before Monday.
    QSqlQuery q(reader_->db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT CASE WHEN day >= ? THEN min(day, ?) - ? - 7 ELSE -7 - ((? - day + 6) / 7) END AS k, site, count(*) "
        "FROM urls WHERE site <> '' GROUP BY k, site"));
    const qint64 start = weekStart(today).toJulianDay();
    for (const qint64 v : {start, today.toJulianDay(), start, start})
        q.addBindValue(v);
    // Run inside the snapshot, so the returned sequence and the counted rows describe the same
    // commit.
    writer_->readSnapshot([&](quint64 seq) {
        if (sequence)
            *sequence = seq;
        if (!q.exec())
            return;
        while (q.next())
            out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
        q.finish();
    });
    return out;
}

std::vector<PageRow> HistoryStore::pages(const QString& site, qint64 firstDay, qint64 lastDay) const
{
    std::vector<PageRow> out;
    if (!writer_)
        return out;
    QSqlQuery q(reader_->db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT url, title FROM urls WHERE site = ? AND day BETWEEN ? AND ? ORDER BY last_visit DESC"));
    q.addBindValue(site);
    q.addBindValue(firstDay);
    q.addBindValue(lastDay);
    if (q.exec()) {
        while (q.next())
            out.push_back({q.value(0).toString(), q.value(1).toString()});
    }
    return out;
}

std::optional<UrlInfo> HistoryStore::info(const QString& url) const
{
    if (!writer_)
        return std::nullopt;
    QSqlQuery q(reader_->db());
    q.prepare(QStringLiteral("SELECT title, last_visit, visit_count FROM urls WHERE url = ?"));
    q.addBindValue(url);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return UrlInfo{url, q.value(0).toString(), QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong()),
                   q.value(2).toInt()};
}

namespace {

// `word` as a LIKE pattern that matches it anywhere, its own % and _ taken as they are.
QString containsPattern(QString word)
{
    // Backslashes are escaped first, or the escapes added for % and _ would be doubled: "5%_a"
    // becomes "%5\%\_a%".
    word.replace('\\', QLatin1String("\\\\")).replace('%', QLatin1String("\\%")).replace('_', QLatin1String("\\_"));
    return '%' + word + '%';
}

}  // namespace

std::vector<PageRow> HistoryStore::search(const QString& text, int limit) const
{
    std::vector<PageRow> out;
    if (!writer_ || limit <= 0)
        return out;
    // Words of three characters or more go through the trigram index (each a phrase of its
    // own); shorter ones, which it cannot find, are matched row by row among those.
    QStringList indexed, scanned;
    // "ab news daily" gives indexed "news" and "daily", and scanned "ab".
    for (const QString& word : text.simplified().split(' ', Qt::SkipEmptyParts))
        (word.size() >= 3 ? indexed : scanned) << word;
    if (indexed.isEmpty() && scanned.isEmpty())
        return out;
    QString sql;
    QStringList phrases;
    for (QString word : indexed)
        phrases << '"' + word.replace('"', QLatin1String("\"\"")) + '"';
    if (!indexed.isEmpty())
        sql = QStringLiteral("SELECT u.url, u.title FROM urls_text JOIN urls u ON u.id = urls_text.rowid "
                             "WHERE urls_text MATCH ?");
    else
        sql = QStringLiteral("SELECT u.url, u.title FROM urls u WHERE 1");
    for (int i = 0; i < scanned.size(); ++i)
        sql += QStringLiteral(" AND (u.url LIKE ? ESCAPE '\\' OR u.title LIKE ? ESCAPE '\\')");
    sql += QStringLiteral(" ORDER BY u.last_visit DESC LIMIT ?");
    QSqlQuery q(reader_->db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return out;
    if (!indexed.isEmpty())
        q.addBindValue(phrases.join(QLatin1String(" AND ")));
    for (const QString& word : scanned) {
        q.addBindValue(containsPattern(word));
        // Once for the URL's LIKE and once for the title's.
        q.addBindValue(containsPattern(word));
    }
    // Bound last to match the closing "LIMIT ?".
    q.addBindValue(limit);
    if (q.exec()) {
        while (q.next())
            out.push_back({q.value(0).toString(), q.value(1).toString()});
    }
    return out;
}

QStringList HistoryStore::completions(const QString& text, int limit) const
{
    QStringList out;
    const QString typed = text.trimmed();
    if (!writer_ || typed.isEmpty() || limit <= 0)
        return out;
    QStringList prefixes;
    for (const QString& t : {typed, typed.toLower()}) {
        if (t.contains(QLatin1String("://")))
            prefixes << t;
        else
            prefixes << QStringLiteral("http://") + t << QStringLiteral("https://") + t << QStringLiteral("http://www.") + t
                     << QStringLiteral("https://www.") + t << t;
    }
    prefixes.removeDuplicates();
    // Each prefix is a range of the address index: from the prefix up to the prefix followed
    // by the last character there is.
    QSqlQuery q(reader_->db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT url, visit_count, last_visit FROM urls WHERE url >= ? AND url < ? "
                             "ORDER BY visit_count DESC, last_visit DESC LIMIT ?"));
    struct Found {
        QString url;
        int visits;
        qint64 last;
    };
    std::vector<Found> found;
    // U+10FFFF is the highest code point, so the range [prefix, prefix + U+10FFFF) holds the URLs
    // that start with the prefix.
    const QString last = QString::fromUcs4(U"\U0010FFFF", 1);
    for (const QString& prefix : prefixes) {
        q.addBindValue(prefix);
        q.addBindValue(prefix + last);
        // Each prefix may add up to `limit` rows; the merge below cuts the total back to `limit`.
        q.addBindValue(limit);
        if (!q.exec())
            continue;
        while (q.next())
            found.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toLongLong()});
    }
    // Most visits first, then most recent; stable, so full ties keep prefix order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.visits != b.visits ? a.visits > b.visits : a.last > b.last;
    });
    for (const Found& f : found) {
        if (out.size() >= limit)
            break;
        // A URL found under more than one prefix is listed once.
        if (!out.contains(f.url))
            out << f.url;
    }
    return out;
}

}  // namespace history
