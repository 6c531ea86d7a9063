#pragma once

#include <QString>

namespace platform {
class FileLock;
class HandoverBlock;
}
namespace ui {
class Prompter;
}

namespace app {

struct CommandLine;

// What a copy started beside a running one needs to reach it.
struct SecondCopy {
    QString runtimeDir;            // the private folder of the lock, mutex and socket
    QString socket;                // the running copy's channel
    bool oneInstance = false;      // the OneInstance setting
    platform::FileLock& instanceLock;
    platform::HandoverBlock& handover;
    ui::Prompter& prompter;
};

// What became of a copy started while another holds the instance lock.
enum class Handover {
    Done,        // the running copy has the request: this process ends (exit code 0)
    Failed,      // no copy took it; the user was told: this process ends (exit code 1)
    TakeOver,    // the other copy ended meanwhile: this copy holds the lock and starts as the first
    StartAlone,  // this copy starts as a full copy of its own
};

// A copy started while another runs: hands the file it was asked to open to the running copy
// (or, with one instance, only brings that copy forward). A copy that is still starting (not
// listening yet) or closing is waited for, a bounded time: the file goes to it once it
// answers, or to this copy when that one has ended.
Handover handOverToRunningCopy(const CommandLine& line, const SecondCopy& copy);

}  // namespace app
