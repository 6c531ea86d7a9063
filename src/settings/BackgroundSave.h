#pragma once

#include "settings/SettingsWriter.h"

#include <QFuture>
#include <QThreadPool>

namespace settings {

// Runs full saves on one worker thread, one after the other in the order they were asked
// for, so that an older snapshot never lands after a newer one.
class BackgroundSave {
public:
    // Failed saves are told to `problems` (on the worker thread).
    explicit BackgroundSave(FileProblems* problems = nullptr);
    ~BackgroundSave();

    QFuture<bool> start(SaveJob job);
    void waitForDone();

private:
    QThreadPool pool_;
    FileProblems* problems_;
};

}  // namespace settings
