#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the program was started for.
struct CommandLine {
    enum class Action { Browse, OpenFile, RegServer, UnregServer, Help, Version };
    Action action = Action::Browse;
    QString argument;  // the file, shortcut or address to open (OpenFile)

    // `args` without the program name. "-RegServer" and "/UnregServer" (any letter case) are
    // the registration switches; "--help" and "--version" print and end; the first other
    // argument that is not empty or blank is what to open. A path starting with "/" is a
    // path, not a switch. A relative path ("./one.html", or a name of a file that exists in
    // `workingDir`) is made absolute against `workingDir`, the folder the program was started
    // from, before start-up changes the process's folder or hands the path to another copy.
    static CommandLine parse(const QStringList& args, const QString& workingDir = QString());
};


// The help text of --help.
QString usageText();

}  // namespace app
