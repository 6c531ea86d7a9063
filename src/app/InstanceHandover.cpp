#include "app/InstanceHandover.h"

#include "app/AppTexts.h"
#include "app/CommandLine.h"
#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "platform/instance/InstanceChannel.h"
#include "ui/Prompter.h"

namespace app {

bool handOverToRunningCopy(const CommandLine& line, const SecondCopy& copy)
{
    if (line.action != CommandLine::Action::OpenFile) {
        if (!copy.oneInstance)
            return false;
        // One instance: bring the running copy forward instead of starting another.
        return !platform::InstanceChannel::ask(copy.socket, "ACTIVATE").isEmpty();
    }
    copy.instanceLock.release();
    const QByteArray modal = platform::InstanceChannel::ask(copy.socket, "MODAL");
    if (modal.isEmpty())
        return true;  // no running copy answers: end quietly
    if (modal == "0") {
        platform::FileLock mutex(copy.runtimeDir + QStringLiteral("/ParavelMutex.lock"));
        mutex.lock();
        if (copy.handover.write(line.argument.toUtf8())) {
            platform::InstanceChannel::ask(copy.socket, "HANDOVER");
            QByteArray untaken;
            copy.handover.take(&untaken);  // had the running copy not taken it, it goes now
        } else
            copy.prompter.inform(QCoreApplication::translate("app", kHandOverFailed));
    }
    platform::InstanceChannel::ask(copy.socket, "ACTIVATE");
    return true;
}

}  // namespace app
