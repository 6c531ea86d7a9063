#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// A program Paravel started, known by its process id and by the moment it started: a process
// id alone may by then belong to another program of the user.
struct StartedProcess {
    qint64 pid = 0;
    quint64 startTicks = 0;  // the kernel's start time of the process, in clock ticks since boot
    bool operator==(const StartedProcess& o) const { return pid == o.pid && startTicks == o.startTicks; }
};

// Starting other programs and opening documents with the desktop's handlers.
class Shell {
public:
    virtual ~Shell() = default;
    // The shell's "open" verb: a program is started, a document or address opened with the
    // desktop's handler. False when that failed.
    virtual bool open(const QString& target, const QString& parameters = QString());
    // Starts a program with its arguments, never through a shell; nothing when it could not
    // be started.
    virtual std::optional<StartedProcess> startProgram(const QString& program, const QStringList& arguments,
                                                       const QString& workingFolder = QString());
    // Asks a process this program started to close (a polite SIGTERM, never a kill), and only
    // while it is still that process. False when it has gone.
    virtual bool askToClose(const StartedProcess& process);

    // The start time of a running process; 0 when there is none of that id.
    static quint64 startTicksOf(qint64 pid);
};

}  // namespace platform
