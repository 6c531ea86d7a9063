/*
 * Keeps one Transfer per download as rows of a table model, newest last. The engine's side calls
 * started, then progressed, then finished or stopped on a row, and each change goes through
 * changed(), which refreshes the row in the views and emits summaryChanged for the status pane. A
 * retry puts a row back to Waiting and calls the restart hook; the next started() for that address
 * takes the row over instead of adding one. Speeds come from samples at least a second apart,
 * timed by the clock given.
 */
#include "downloads/DownloadList.h"

#include "downloads/DownloadTexts.h"
#include "platform/SteadyClock.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace downloads {

namespace {

// Seconds between two speed samples: shorter ones say more about the timer than the line.
constexpr double kSampleSeconds = 1.0;

}  // namespace

// An empty clock falls back to platform::steadySeconds, so clock_ can always be called.
DownloadList::DownloadList(Clock clock, QObject* parent)
    : QAbstractTableModel(parent), clock_(clock ? std::move(clock) : Clock(platform::steadySeconds))
{
}

int DownloadList::started(const QString& address, const QString& folder, const QString& name,
                          std::function<void()> cancel)
{
    int row = -1;
    for (int i = 0; i < count(); ++i) {
        if (rows_[size_t(i)].state == Transfer::State::Waiting && rows_[size_t(i)].address == address) {
            row = i;
            break;
        }
    }
    if (row < 0) {
        beginInsertRows({}, count(), count());
        rows_.emplace_back();
        endInsertRows();
        row = count() - 1;
    }
    Transfer& t = rows_[size_t(row)];
    // The reset row is Running, Transfer's default state, and its speed sample starts now with no
    // bytes.
    t = Transfer{};
    t.address = address;
    t.folder = folder;
    t.name = name;
    t.cancel = std::move(cancel);
    t.sampledAt = clock_();
    changed(row);
    emit transferStarted(row);
    return row;
}

void DownloadList::progressed(int row, qint64 received, qint64 total)
{
    // Progress counts only on a running row; calls after finished or stopped are dropped.
    if (!valid(row) || rows_[size_t(row)].state != Transfer::State::Running)
        return;
    Transfer& t = rows_[size_t(row)];
    t.received = received;
    t.total = total > 0 ? total : -1;
    const double now = clock_();
    const double span = now - t.sampledAt;
    if (span >= kSampleSeconds) {
        // Example: a previous 100 B/s and 600 bytes over the last 2 s give 300, stored as (100 +
        // 300) / 2 = 200; the first sample is stored alone.
        const double recent = double(received - t.sampledBytes) / span;
        // Half the last speed, half the new: steady enough to read, quick to follow.
        t.bytesPerSecond = t.bytesPerSecond > 0 ? (t.bytesPerSecond + recent) / 2 : recent;
        t.sampledAt = now;
        t.sampledBytes = received;
    }
    changed(row);
}

void DownloadList::finished(int row, const QString& name)
{
    if (!valid(row))
        return;
    Transfer& t = rows_[size_t(row)];
    t.state = Transfer::State::Finished;
    t.name = name;
    // The final size is the larger of the two when the size was unknown or fell short: total -1
    // with 500 received gives 500 for both; total 1000 with 800 received gives 1000 for both.
    if (t.total < 0 || t.received < t.total)
        t.total = t.received = std::max(t.received, t.total);
    t.bytesPerSecond = 0;
    t.cancel = nullptr;
    changed(row);
}

void DownloadList::stopped(int row, bool cancelled, const QString& problem)
{
    if (!valid(row))
        return;
    Transfer& t = rows_[size_t(row)];
    t.state = cancelled ? Transfer::State::Cancelled : Transfer::State::Failed;
    t.problem = problem;
    t.bytesPerSecond = 0;
    t.cancel = nullptr;
    changed(row);
}

QString DownloadList::filePath(int row) const
{
    return valid(row) ? QDir(at(row).folder).filePath(at(row).name) : QString();
}

bool DownloadList::canCancel(int row) const
{
    return valid(row) && at(row).state == Transfer::State::Running && at(row).cancel;
}

bool DownloadList::canRetry(int row) const
{
    return valid(row) && restart_ &&
           (at(row).state == Transfer::State::Cancelled || at(row).state == Transfer::State::Failed);
}

bool DownloadList::canOpen(int row) const
{
    return valid(row) && at(row).state == Transfer::State::Finished && QFileInfo::exists(filePath(row));
}

void DownloadList::cancel(int row)
{
    if (!canCancel(row))
        return;
    // The engine's side reports the end through stopped(); a side that does not is ended here.
    const auto cancel = rows_[size_t(row)].cancel;
    // The function runs from a local copy, because the stopped() it may lead to empties the row's
    // own cancel during the call.
    cancel();
    if (valid(row) && rows_[size_t(row)].state == Transfer::State::Running)
        stopped(row, true, QString());
}

void DownloadList::retry(int row)
{
    if (!canRetry(row))
        return;
    Transfer& t = rows_[size_t(row)];
    t.state = Transfer::State::Waiting;
    t.received = 0;
    t.problem.clear();
    const QString address = t.address;  // the restart may report back into this row
    changed(row);
    restart_(address);
}

DownloadList::Summary DownloadList::summary() const
{
    Summary s;
    qint64 received = 0, total = 0;
    bool known = true;
    for (const Transfer& t : rows_) {
        if (t.state != Transfer::State::Running)
            continue;
        ++s.running;
        received += t.received;
        if (t.total > 0)
            total += t.total;
        else
            known = false;
    }
    // Only running rows count, and every one must know its size: 50 of 100 and 100 of 300 give 150
    // * 100 / 400 = 37; one unknown size leaves -1.
    if (s.running > 0 && known && total > 0)
        s.percent = int(received * 100 / total);
    return s;
}

int DownloadList::percentOf(const Transfer& t) const
{
    if (t.state == Transfer::State::Finished)
        return 100;
    // Example: 50 of 200 bytes gives 25; an unknown total gives -1.
    return t.total > 0 ? int(t.received * 100 / t.total) : -1;
}

QString DownloadList::timeLeftText(double seconds)
{
    // Rounded to whole seconds: 59.6 s becomes 60 and reads "1 min 0 s"; 3725 s reads "1 h 2 min".
    const qint64 s = qint64(seconds + 0.5);
    if (s < 60)
        return downloadsText(kSeconds).arg(s);
    if (s < 3600)
        return downloadsText(kMinutes).arg(s / 60).arg(s % 60);
    return downloadsText(kHours).arg(s / 3600).arg(s % 3600 / 60);
}

QString DownloadList::sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1);
}

int DownloadList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int DownloadList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DownloadList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row()))
        return {};
    const Transfer& t = at(index.row());
    const bool running = t.state == Transfer::State::Running;
    // PercentRole answers only on the Progress column, where the delegate draws its bar from it.
    if (role == PercentRole && index.column() == Progress)
        return percentOf(t);
    if (role == Qt::ToolTipRole)
        return t.problem.isEmpty() ? t.address : t.address + QLatin1Char('\n') + t.problem;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case File: return t.name;
    // A running row with a known size reads "received of total"; any other row shows the total, or
    // the bytes received when the size was never known.
    case Size:
        if (running && t.total > 0)
            return downloadsText(kOfTotal).arg(sizeText(t.received), sizeText(t.total));
        return t.total > 0 ? sizeText(t.total) : sizeText(t.received);
    case Progress:
        switch (t.state) {
        case Transfer::State::Waiting: return downloadsText(kWaiting);
        case Transfer::State::Finished: return downloadsText(kDone);
        case Transfer::State::Cancelled: return downloadsText(kCancelled);
        case Transfer::State::Failed: return t.problem.isEmpty() ? downloadsText(kFailed) : downloadsText(kFailedBecause).arg(t.problem);
        case Transfer::State::Running: return percentOf(t) >= 0 ? downloadsText(kPercent).arg(percentOf(t)) : downloadsText(kDownloading);
        }
        return {};
    case Speed: return running && t.bytesPerSecond > 0 ? downloadsText(kPerSecond).arg(sizeText(qint64(t.bytesPerSecond))) : QString();
    case TimeLeft:
        if (running && t.bytesPerSecond > 0 && t.total > 0)
            return timeLeftText(double(t.total - t.received) / t.bytesPerSecond);
        return QString();
    }
    return {};
}

QVariant DownloadList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case File: return downloadsText(kFileColumn);
    case Size: return downloadsText(kSizeColumn);
    case Progress: return downloadsText(kProgressColumn);
    case Speed: return downloadsText(kSpeedColumn);
    case TimeLeft: return downloadsText(kTimeLeftColumn);
    }
    return {};
}

void DownloadList::changed(int row)
{
    // The whole row is refreshed, since one progress report changes size, progress, speed and time
    // left at once.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit summaryChanged();
}

}  // namespace downloads
