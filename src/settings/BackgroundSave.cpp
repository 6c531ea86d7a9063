/*
 * Wraps a one-thread pool so that each SaveJob runs writeAll off the caller's thread, in order;
 * the destructor waits for queued saves to finish.
 */
#include "settings/BackgroundSave.h"

#include <QtConcurrent/QtConcurrentRun>

namespace settings {

BackgroundSave::BackgroundSave(FileProblems* problems) : problems_(problems)
{
    pool_.setMaxThreadCount(1);
}

BackgroundSave::~BackgroundSave()
{
    pool_.waitForDone();
}

QFuture<bool> BackgroundSave::start(SaveJob job)
{
    return QtConcurrent::run(&pool_, [job = std::move(job), problems = problems_] { return writeAll(job, {}, problems); });
}

void BackgroundSave::waitForDone()
{
    pool_.waitForDone();
}

}  // namespace settings
