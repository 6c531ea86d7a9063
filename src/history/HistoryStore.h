#pragma once

#include "history/HistoryChange.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace history {

class HistoryDatabase;
class HistoryWriter;

// A site node as the store counts it: its period key, its site and how many URLs it holds.
struct SiteCount {
    int key = 0;
    QString site;
    int pages = 0;
};
struct PageRow {
    QString url;
    QString title;
};
// What "&Properties" shows of a URL.
struct UrlInfo {
    QString url;
    QString title;
    QDateTime lastVisit;
    int visits = 0;
};

// The browsing history: an SQLite file holding, per URL, its title, its last visit and how
// often it was visited. Visits and deletions are queued on the user-interface thread and
// committed in short transactions by a writer thread of the store's own; each commit is then
// announced by `changed`, in order. Reads run on the thread that made the store.
class HistoryStore : public QObject {
    Q_OBJECT
public:
    // Milliseconds since the epoch; tests set the time.
    using Clock = std::function<qint64()>;

    // Opens or creates the file at `path` (its folder made when missing). A file that cannot
    // be used is moved aside and a new one started (openingNote says so).
    explicit HistoryStore(const QString& path, Clock clock = {}, QObject* parent = nullptr);
    ~HistoryStore() override;

    // $XDG_DATA_HOME/paravel/History.db
    static QString defaultPath();
    QString path() const { return path_; }
    // False when no file could be opened: the store then keeps nothing.
    bool isOpen() const;
    // What became of a file that could not be used (moved aside), to tell the user.
    std::optional<QString> openingNote() const { return note_; }
    qint64 now() const;
    QDate today() const;

    // A visit of `url` now (or at `whenMs`). Pages the history does not keep (blank pages, the
    // program's own schemes, scripts) are left out. Cheap: the write happens on the writer.
    void record(const QString& url, const QString& title);
    void record(const QString& url, const QString& title, qint64 whenMs);
    // A title the page got after its visit was recorded (a script set it later): the URL's
    // title changes, its visits and last visit do not. An empty title (or the engine's
    // stand-in, the address) and a URL the history does not hold change nothing.
    void retitle(const QString& url, const QString& title);
    // Deletes the URL, or every URL last visited on the days (Julian days, inclusive) under
    // `site` (every site when empty), or everything.
    void removeUrl(const QString& url);
    void removeDays(qint64 firstDay, qint64 lastDay, const QString& site = {});
    void clearAll();
    // Waits until everything asked so far is committed.
    void flush();

    // The site nodes of every period as of `today`, and the commit they reflect (changes of
    // that commit and earlier are in them).
    std::vector<SiteCount> sites(QDate today, quint64* sequence = nullptr) const;
    // The pages of a site node, the last visited first.
    std::vector<PageRow> pages(const QString& site, qint64 firstDay, qint64 lastDay) const;
    std::optional<UrlInfo> info(const QString& url) const;
    // The pages whose address or title holds every word of `text` (in any case), the last
    // visited first, at most `limit` of them.
    std::vector<PageRow> search(const QString& text, int limit) const;
    // The visited addresses that `text` begins, with or without their scheme and "www." (as
    // the address box completes), the most visited first, at most `limit` of them.
    QStringList completions(const QString& text, int limit) const;

signals:
    // Commits, in order, on the thread that made the store.
    void changed(const history::HistoryChanges& changes);

private:
    void announce(const HistoryChanges& changes);

    QString path_;
    Clock clock_;
    std::unique_ptr<HistoryDatabase> reader_;
    std::unique_ptr<HistoryWriter> writer_;
    std::optional<QString> note_;
};

}  // namespace history
