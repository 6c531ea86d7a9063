#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace history {

// Opening the history file: a connection of the calling thread, in WAL mode, with the
// current schema. A file that is not a database, one damaged inside, or one of a newer schema
// is moved aside (never deleted) and a new one started. A file another program holds locked
// is left alone, as is one that cannot be written: the run keeps no history, and note() says
// why.
class HistoryDatabase {
public:
    // The schema this program writes; older files are migrated up to it step by step.
    static constexpr int kSchemaVersion = 2;

    // Opens `path` under the connection name `connection`; `prepare` also checks, sets aside
    // and migrates the file (the first connection of a run), otherwise it is only opened.
    HistoryDatabase(const QString& path, const QString& connection, bool prepare);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    bool isOpen() const { return ok_; }
    QSqlDatabase& db() { return db_; }
    // What happened to a file that could not be used, to tell the user once.
    std::optional<QString> note() const { return note_; }

private:
    bool open();
    void close();
    // The schema version of the open file, or nothing when it is no database (or, with *busy
    // set, when another program holds it locked).
    std::optional<int> version(QString* error, bool* busy);
    // SQLite's own quick check of every page: empty when the file is sound, else what it found.
    QString damage(bool* busy);
    // Whether this connection may write (a read-only file, a read-only folder cannot).
    bool writable(QString* error, bool* busy);
    bool migrate(int from);
    // Renames the file and its journal files to a free name beside it; the new name, or empty.
    QString setAside(const QString& suffix);

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    bool ok_ = false;
    std::optional<QString> note_;
};

}  // namespace history
