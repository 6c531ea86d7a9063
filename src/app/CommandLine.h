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
    // argument is what to open. A path starting with "/" is a path, not a switch.
    static CommandLine parse(const QStringList& args);
};

// When `text` ends in ".url" (without regard to case when `anyCase`), the `URL` value of its
// [InternetShortcut] section (at most 2,099 characters); otherwise `text` itself.
QString resolveShortcut(const QString& text, bool anyCase);

// The help text of --help.
QString usageText();

}  // namespace app
