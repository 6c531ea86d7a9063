#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>

namespace tools {

// Runs `work` on a worker thread and hands its result to `then` on the thread of `context`,
// unless `context` went first. The worker owns what `work` captured.
template <typename Result>
void offThread(QObject* context, std::function<Result()> work, std::function<void(Result)> then)
{
    auto* watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, context, [watcher, then] {
        if (then)
            then(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

}  // namespace tools
