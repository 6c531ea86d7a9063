/*
 * Turns the program's arguments into one action and at most one thing to open. parse walks the
 * arguments in order and returns at once on a help, version or registration switch. It skips any
 * other dash switch and keeps the first remaining argument, after resolvedPath has made a relative
 * file name absolute. usageText is the text printed for the help action.
 */
#include "app/CommandLine.h"

#include "platform/PrivateProfile.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

bool hasScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(':');
    const qsizetype slash = text.indexOf('/');
    return colon > 0 && (slash < 0 || colon < slash);
}

QString resolvedPath(const QString& arg, const QString& workingDir)
{
    // With no workingDir, as in the early parse in main, every argument stays as given.
    if (workingDir.isEmpty() || hasScheme(arg) || QDir::isAbsolutePath(arg))
        return arg;
    const bool looksRelative = arg.startsWith(QLatin1String("./")) || arg.startsWith(QLatin1String("../")) || arg == QLatin1String(".") ||
                               arg == QLatin1String("..");
    const QFileInfo inFolder(QDir(workingDir), arg);
    if (!looksRelative && !inFolder.exists())
        return arg;  // "example.com" is an address unless such a file is there
    // The "./", "../", "." and ".." forms are resolved whether or not the file exists, and
    // cleanPath folds the dots: "../a.html" from "/home/u" gives "/home/a.html".
    return QDir::cleanPath(inFolder.absoluteFilePath());
}

}  // namespace

CommandLine CommandLine::parse(const QStringList& args, const QString& workingDir)
{
    CommandLine line;
    for (const QString& arg : args) {
        if (arg.trimmed().isEmpty())
            continue;  // an empty or blank argument is no argument
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.action = Action::Help;
            return line;
        }
        if (arg == QLatin1String("--version")) {
            line.action = Action::Version;
            return line;
        }
        // A lone "-" or "/" is too short to be a switch and is taken as an argument.
        // "/home/u/a.html" matches no registration word, so it falls through as a path.
        if (arg.size() > 1 && (arg[0] == '-' || arg[0] == '/')) {
            const QString token = arg.mid(1);
            if (token.compare(QLatin1String("UnregServer"), Qt::CaseInsensitive) == 0) {
                line.action = Action::UnregServer;
                return line;
            }
            if (token.compare(QLatin1String("RegServer"), Qt::CaseInsensitive) == 0) {
                line.action = Action::RegServer;
                return line;
            }
            if (arg[0] == '-')
                continue;  // another program's switch (Qt's own are taken out before)
        }
        // Only the first argument is kept and later ones are dropped, but a later help, version or
        // registration switch still returns its own action.
        if (line.argument.isEmpty()) {
            line.argument = resolvedPath(arg, workingDir);
            line.action = Action::OpenFile;
        }
    }
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: paravel [ADDRESS | FILE | SHORTCUT.url]\n"
        "\n"
        "Opens the address, local file or Internet shortcut in Paravel. When Paravel already\n"
        "runs, the argument is handed to the running copy, which opens it in a new page window.\n"
        "\n"
        "  --help           show this text and end\n"
        "  --version        show the version and end\n"
        "  -RegServer       record Paravel's class entries in its registry and end\n"
        "  -UnregServer     remove them again and end\n");
}

}  // namespace app
