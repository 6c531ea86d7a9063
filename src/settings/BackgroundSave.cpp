#include "settings/BackgroundSave.h"

#include <QtConcurrent/QtConcurrentRun>

namespace settings {

BackgroundSave::BackgroundSave()
{
    pool_.setMaxThreadCount(1);
}

BackgroundSave::~BackgroundSave()
{
    pool_.waitForDone();
}

QFuture<bool> BackgroundSave::start(SaveJob job)
{
    return QtConcurrent::run(&pool_, [job = std::move(job)] { return writeAll(job); });
}

void BackgroundSave::waitForDone()
{
    pool_.waitForDone();
}

}  // namespace settings
