#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace desktop {

// A program and its arguments, ready for QProcess::startDetached: never a shell's text.
struct LaunchCommand {
    QString program;
    QStringList arguments;
    QString workingFolder;  // empty: the caller's own
    bool operator==(const LaunchCommand& o) const
    {
        return program == o.program && arguments == o.arguments && workingFolder == o.workingFolder;
    }
};

// What the field codes of a desktop entry's Exec line stand for.
struct ExecContext {
    QString name;         // %c
    QString icon;         // %i: "--icon" and this, when it is not empty
    QString entryFile;    // %k
    QList<QUrl> targets;  // %f %F (local files only) and %u %U
};

// The Exec line of a desktop entry (its value already read from the file, with the file's own
// escapes \s \n \t \r \\ undone) turned into a program and its arguments: arguments are
// separated by blanks, a double-quoted argument is taken whole with \" \` \$ \\ undone, and
// the field codes of unquoted arguments are expanded once: %f %u one target, %F %U every
// target (as arguments of their own), %i the icon, %c the name, %k the entry's file, %% a
// percent sign; the old codes %d %D %n %N %v %m are dropped. Nothing: the line is empty, has
// an unclosed quote or a field code the desktop does not know.
std::optional<LaunchCommand> expandExec(const QString& exec, const ExecContext& context);

// A plain command line as a user types it: a program in double quotes (a path may then have
// blanks) or up to the first blank, then its arguments, split as a shell would split them
// but without running one (double quotes group, a blank separates). A whole unquoted line
// that names an existing program is that program. The working folder is the program's own
// when the line names it with a path.
LaunchCommand splitCommandLine(const QString& line);

// The program file a command line names (for its icon).
QString programOf(const QString& line);

}  // namespace desktop
