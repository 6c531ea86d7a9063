#pragma once

#include "history/HistoryChange.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace history {

// What the writer is asked to do, in order.
struct HistoryOp {
    enum Kind { Visit, Retitle, RemoveUrl, RemoveDays, Clear };
    Kind kind = Visit;
    QString url, title, site;
    qint64 time = 0;
    qint64 firstDay = 0, lastDay = 0;
};

// The thread that writes the history file: it takes what was queued, applies it in one short
// transaction and hands the committed changes on. The reader's snapshot lock keeps a commit
// from falling in the middle of a read of the whole tree.
class HistoryWriter {
public:
    using Announce = std::function<void(const HistoryChanges&)>;

    HistoryWriter(QString path, Announce announce);
    ~HistoryWriter();  // commits what is queued, then stops

    void push(HistoryOp op);
    void flush();
    // Holds commits off while `read` runs; gives it the last commit's number.
    void readSnapshot(const std::function<void(quint64 sequence)>& read);

private:
    void run();
    HistoryChanges apply(std::vector<HistoryOp>& ops, class HistoryDatabase& db);

    QString path_;
    Announce announce_;
    std::mutex queueLock_;
    std::condition_variable wake_, done_;
    std::vector<HistoryOp> queue_;
    quint64 asked_ = 0, finished_ = 0;
    bool stop_ = false, hurry_ = false;
    std::mutex commitLock_;
    quint64 sequence_ = 0;
    std::thread thread_;
};

}  // namespace history
