#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <csignal>
#include <sys/types.h>

namespace platform {

bool Shell::open(const QString& target, const QString& parameters)
{
    const QFileInfo info(target);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(target, QProcess::splitCommand(parameters));
    const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

std::optional<StartedProcess> Shell::startProgram(const QString& program, const QStringList& arguments,
                                                  const QString& workingFolder)
{
    if (program.isEmpty())
        return std::nullopt;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid) || pid <= 0)
        return std::nullopt;
    return StartedProcess{pid, startTicksOf(pid)};
}

bool Shell::askToClose(const StartedProcess& process)
{
    // The same id with another start time is another program that was given a freed id.
    if (process.pid <= 0 || process.startTicks == 0 || startTicksOf(process.pid) != process.startTicks)
        return false;
    return ::kill(static_cast<pid_t>(process.pid), SIGTERM) == 0;
}

quint64 Shell::startTicksOf(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid …": the name may hold blanks and brackets, so the fields are
    // counted from the last ')'. The start time is field 22, the 20th after the name.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20 || fields[0] == "Z")
        return 0;  // a zombie has ended: nothing to ask
    return fields[19].toULongLong();
}

}  // namespace platform
