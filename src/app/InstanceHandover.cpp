#include "app/InstanceHandover.h"

#include "app/AppTexts.h"
#include "app/CommandLine.h"
#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "platform/instance/InstanceChannel.h"
#include "ui/Prompter.h"

#include <QDeadlineTimer>
#include <QThread>

namespace app {

namespace {

// How long a copy waits for a running copy that does not answer yet (it starts, or closes).
constexpr int kWaitForRunningCopyMs = 30000;
constexpr int kAskAgainMs = 100;

}  // namespace

Handover handOverToRunningCopy(const CommandLine& line, const SecondCopy& copy)
{
    if (line.action != CommandLine::Action::OpenFile) {
        if (!copy.oneInstance)
            return Handover::StartAlone;
        // One instance: bring the running copy forward instead of starting another.
        return platform::InstanceChannel::ask(copy.socket, "ACTIVATE").isEmpty() ? Handover::StartAlone : Handover::Done;
    }
    const QDeadlineTimer deadline(kWaitForRunningCopyMs);
    for (;;) {
        const QByteArray modal = platform::InstanceChannel::ask(copy.socket, "MODAL");
        if (modal == "1")
            break;  // a dialog of its own is open: it is only brought forward
        if (modal == "0") {
            platform::FileLock mutex(copy.runtimeDir + QStringLiteral("/ParavelMutex.lock"));
            mutex.lock();
            if (!copy.handover.write(line.argument.toUtf8())) {
                copy.prompter.inform(QCoreApplication::translate("app", kHandOverFailed));
                return Handover::Failed;
            }
            const QByteArray taken = platform::InstanceChannel::ask(copy.socket, "HANDOVER");
            QByteArray untaken;
            const bool left = copy.handover.take(&untaken) && !untaken.isEmpty();  // not taken: it goes now
            if (taken == "OK" && !left)
                break;
            if (taken == "OK") {  // it answers but takes nothing: waiting would not change that
                copy.prompter.inform(QCoreApplication::translate("app", kHandOverFailed));
                return Handover::Failed;
            }
        }
        // No answer yet, or the running copy is closing: it may be starting (it listens once
        // its window is made) or ending. Once it has ended, this copy is the first.
        if (copy.instanceLock.tryLock())
            return Handover::TakeOver;
        if (deadline.hasExpired()) {
            copy.prompter.inform(QCoreApplication::translate("app", kHandOverFailed));
            return Handover::Failed;
        }
        QThread::msleep(kAskAgainMs);
    }
    platform::InstanceChannel::ask(copy.socket, "ACTIVATE");
    return Handover::Done;
}

}  // namespace app
