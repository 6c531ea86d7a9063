#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starting other programs and opening documents with the desktop's handlers.
class Shell {
public:
    virtual ~Shell() = default;
    // The shell's "open" verb: a program is started, a document or address opened with the
    // desktop's handler. False when that failed.
    virtual bool open(const QString& target, const QString& parameters = QString());
    // Starts a program from a command line (a quoted or plain program, then its arguments);
    // the process id, or 0 when it could not be started.
    virtual qint64 startProcess(const QString& commandLine);
    // Asks a process to close: a polite SIGTERM, never a kill.
    virtual bool askToClose(qint64 pid);
};

}  // namespace platform
