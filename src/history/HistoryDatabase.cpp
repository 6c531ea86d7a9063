#include "history/HistoryDatabase.h"

#include "history/HistoryTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace history {

namespace {

// The steps from each version to the next: kMigrations[v] takes a file of version v to v + 1.
const char* const kVersion1[] = {
    "CREATE TABLE urls ("
    " id INTEGER PRIMARY KEY,"
    " url TEXT NOT NULL UNIQUE,"
    " title TEXT NOT NULL DEFAULT '',"
    " site TEXT NOT NULL DEFAULT '',"        // the site node (host, or My Computer)
    " day INTEGER NOT NULL,"                 // local date of the last visit, as a Julian day
    " last_visit INTEGER NOT NULL,"          // milliseconds since the epoch
    " visit_count INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX urls_site_day ON urls(site, day)",
    "CREATE INDEX urls_day ON urls(day)",
    nullptr,
};
// Searching by any part of an address or a title: a full-text index of trigrams over both,
// kept in step with the table by triggers (a visit that changes neither leaves it alone), and
// the order of last visits for the newest matches first.
const char* const kVersion2[] = {
    "CREATE VIRTUAL TABLE urls_text USING fts5(url, title, content='urls', content_rowid='id', tokenize='trigram')",
    "CREATE TRIGGER urls_text_insert AFTER INSERT ON urls BEGIN"
    " INSERT INTO urls_text(rowid, url, title) VALUES (new.id, new.url, new.title); END",
    "CREATE TRIGGER urls_text_delete AFTER DELETE ON urls BEGIN"
    " INSERT INTO urls_text(urls_text, rowid, url, title) VALUES ('delete', old.id, old.url, old.title); END",
    "CREATE TRIGGER urls_text_update AFTER UPDATE OF url, title ON urls"
    " WHEN old.url IS NOT new.url OR old.title IS NOT new.title BEGIN"
    " INSERT INTO urls_text(urls_text, rowid, url, title) VALUES ('delete', old.id, old.url, old.title);"
    " INSERT INTO urls_text(rowid, url, title) VALUES (new.id, new.url, new.title); END",
    "INSERT INTO urls_text(urls_text) VALUES ('rebuild')",
    "CREATE INDEX urls_last_visit ON urls(last_visit)",
    nullptr,
};
const char* const* const kMigrations[] = {kVersion1, kVersion2};
static_assert(sizeof kMigrations / sizeof kMigrations[0] == HistoryDatabase::kSchemaVersion);

bool exec(QSqlDatabase& db, const QString& sql, QString* error = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

}  // namespace

HistoryDatabase::HistoryDatabase(const QString& path, const QString& connection, bool prepare)
    : path_(path), connection_(connection)
{
    if (!open()) {
        if (prepare)
            note_ = historyText(kHistoryOff).arg(path_, db_.lastError().text());
        return;
    }
    if (!prepare) {
        ok_ = true;
        return;
    }
    QString error;
    bool busy = false;
    std::optional<int> v = version(&error, &busy);
    const QString found = v && *v <= kSchemaVersion ? damage(&busy) : QString();
    if (busy) {
        note_ = historyText(kLocked).arg(path_);  // never set aside: the file is sound, only taken
        close();
        return;
    }
    QString moved;
    if (!v) {
        moved = setAside(QStringLiteral(".damaged"));
        note_ = moved.isEmpty() ? historyText(kNotMoved).arg(path_, error)
                                : historyText(kNotADatabase).arg(path_, error, moved);
    } else if (*v > kSchemaVersion) {
        moved = setAside(QStringLiteral(".newer"));
        note_ = moved.isEmpty() ? historyText(kNotMoved).arg(path_, QString::number(*v))
                                : historyText(kNewerSchema).arg(path_).arg(*v).arg(moved);
    } else if (!found.isEmpty()) {
        moved = setAside(QStringLiteral(".damaged"));
        note_ = moved.isEmpty() ? historyText(kNotMoved).arg(path_, found)
                                : historyText(kDamagedInside).arg(path_, found, moved);
    }
    if (note_ && moved.isEmpty())
        return;  // the file stays where it is, and no history is kept
    if (note_ && !open())
        return;
    {
        // Its statement must be finished before the migration's transaction can commit.
        QSqlQuery wal(db_);
        if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !wal.next()) {
            note_ = historyText(kHistoryOff).arg(path_, wal.lastError().text());
            return;
        }
    }
    if (!writable(&error, &busy)) {
        note_ = busy ? historyText(kLocked).arg(path_) : historyText(kHistoryOff).arg(path_, error);
        return;
    }
    ok_ = migrate(note_ ? 0 : *v);
    if (!ok_)
        note_ = historyText(kHistoryOff).arg(path_, db_.lastError().text());
}

HistoryDatabase::~HistoryDatabase()
{
    close();
}

bool HistoryDatabase::open()
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path_);
    // A file another program holds is waited for a moment, not for good.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db_.open())
        return false;
    // The user's alone, as the journal files SQLite makes beside it take its permissions.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    // A kill loses no committed transaction in WAL mode with NORMAL syncing; only a power cut
    // may lose the last ones, never the file.
    exec(db_, QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A deleted visit is overwritten, not left in a free page of the file.
    exec(db_, QStringLiteral("PRAGMA secure_delete=ON"));
    return true;
}

void HistoryDatabase::close()
{
    if (!db_.isValid())
        return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

namespace {

// SQLite's "busy" and "locked" answers: another connection holds the file.
bool isBusy(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

}  // namespace

std::optional<int> HistoryDatabase::version(QString* error, bool* busy)
{
    QSqlQuery q(db_);
    // Reading the schema makes SQLite read the file's header: a file that is no database
    // fails here.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next() ||
        !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = q.lastError().text();
        *busy = isBusy(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toInt();
}

QString HistoryDatabase::damage(bool* busy)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        *busy = isBusy(q.lastError());
        return q.lastError().text();
    }
    QStringList found;
    while (q.next() && found.size() < 3)
        found << q.value(0).toString();
    return found == QStringList{QStringLiteral("ok")} ? QString() : found.join(QLatin1String("; "));
}

bool HistoryDatabase::writable(QString* error, bool* busy)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = q.lastError().text();
        *busy = isBusy(q.lastError());
        return false;
    }
    q.exec(QStringLiteral("ROLLBACK"));
    return true;
}

bool HistoryDatabase::migrate(int from)
{
    for (int v = from; v < kSchemaVersion; ++v) {
        if (!db_.transaction())
            return false;
        bool ok = true;
        for (const char* const* step = kMigrations[v]; *step && ok; ++step)
            ok = exec(db_, QString::fromLatin1(*step));
        // The version is a constant of this program, not outside input.
        ok = ok && exec(db_, QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
        if (!ok || !db_.commit()) {
            db_.rollback();
            return false;
        }
    }
    return true;
}

QString HistoryDatabase::setAside(const QString& suffix)
{
    close();
    QString aside = path_ + suffix;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + suffix + QString::number(n);
    if (!QFile::rename(path_, aside))
        return {};
    // The journal files belong to the old file and go with it.
    for (const char* journal : {"-wal", "-shm"}) {
        const QString from = path_ + QLatin1String(journal);
        if (QFileInfo::exists(from))
            QFile::rename(from, aside + QLatin1String(journal));
    }
    return aside;
}

}  // namespace history
