#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

namespace downloads {

// One file fetched into a folder, or being fetched.
struct Transfer {
    enum class State { Waiting, Running, Finished, Cancelled, Failed };
    QString address;
    QString folder;
    QString name;           // the file's name in the folder; the final one once finished
    qint64 received = 0;
    qint64 total = -1;      // -1 while the size is not known
    State state = State::Running;
    QString problem;        // why it failed
    double bytesPerSecond = 0;
    std::function<void()> cancel;  // stops the fetch
    // The last speed sample: when it was taken and the bytes by then.
    double sampledAt = -1;
    qint64 sampledBytes = 0;
};

// The downloads of this run, newest last, as the downloads window lists them: file, size,
// progress, speed and time left; with what the user may do with each (cancel, retry, open).
// It knows nothing of the engine: the engine's side reports to it and hands it a way to stop
// each fetch, and a way to fetch an address again.
class DownloadList : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { File, Size, Progress, Speed, TimeLeft, ColumnCount };
    static constexpr int PercentRole = Qt::UserRole;  // 0..100, -1 unknown, on the Progress column

    using Clock = std::function<double()>;  // seconds, steady
    explicit DownloadList(Clock clock = {}, QObject* parent = nullptr);

    // A fetch began: the row of a retry that waited for this address, else a new row.
    int started(const QString& address, const QString& folder, const QString& name, std::function<void()> cancel);
    void progressed(int row, qint64 received, qint64 total);
    void finished(int row, const QString& name);
    void stopped(int row, bool cancelled, const QString& problem);

    int count() const { return int(rows_.size()); }
    const Transfer& at(int row) const { return rows_[size_t(row)]; }
    QString filePath(int row) const;

    bool canCancel(int row) const;
    bool canRetry(int row) const;
    bool canOpen(int row) const;
    void cancel(int row);
    // Fetches the address again through `restart`; the row waits for that fetch.
    void retry(int row);
    void setRestart(std::function<void(const QString& address)> restart) { restart_ = std::move(restart); }

    // The fetches running now, and their progress together (-1 while a size is not known).
    struct Summary {
        int running = 0;
        int percent = -1;
    };
    Summary summary() const;

    static QString timeLeftText(double seconds);
    static QString sizeText(qint64 bytes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A fetch began (a new row, or a retried one).
    void transferStarted(int row);
    void summaryChanged();

private:
    bool valid(int row) const { return row >= 0 && row < count(); }
    void changed(int row);
    int percentOf(const Transfer& t) const;

    Clock clock_;
    std::vector<Transfer> rows_;
    std::function<void(const QString&)> restart_;
};

}  // namespace downloads
