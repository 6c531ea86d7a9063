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

// A copy started while another runs: hands the file it was asked to open to the running copy
// (or, with one instance, only brings that copy forward). True: this copy's work is done and
// the process ends (exit code 0); false: it starts as a full copy of its own.
bool handOverToRunningCopy(const CommandLine& line, const SecondCopy& copy);

}  // namespace app
