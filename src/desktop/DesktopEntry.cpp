/*
 * Parses .desktop files into DesktopEntry values. It reads only the key=value lines of the
 * [Desktop Entry] group, undoes the value escapes and splits list values. launch passes the Exec
 * line to expandExec, and installed checks that TryExec and the Exec program can be found.
 */
#include "desktop/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace desktop {

namespace {

QStringList listOf(const QString& value)
{
    QStringList out;
    // "a; b;;c;" gives a, b and c; items that are only whitespace are dropped.
    for (const QString& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            out << item.trimmed();
    }
    return out;
}

bool programFound(const QString& program)
{
    if (program.isEmpty())
        return false;
    // A name with a slash is checked as a path; a bare name is searched for on PATH.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

QString DesktopEntry::unescape(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        // A lone trailing backslash is kept as it is.
        if (value[i] != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i].toLatin1()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // Unknown escapes keep their backslash, so "\$" stays "\$" for expandExec; "a\sb\\c"
        // becomes "a b\c".
        default: out += QLatin1Char('\\'); out += value[i]; break;  // for the Exec line's own quoting
        }
    }
    return out;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& file, const QString& id)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    DesktopEntry e;
    e.id = id;
    e.file = file;
    QString type;
    bool inGroup = false;
    QTextStream in(&f);
    // Lines are trimmed, and blank and # lines skipped. Keys before any group are ignored, and the
    // first group header after [Desktop Entry] ends reading.
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (inGroup)
                break;  // the main group is over
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips lines without '=' or starting with it.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescape(line.mid(eq + 1).trimmed());
        // Keys match exactly, so localized forms such as Name[de] are ignored; a repeated key
        // overwrites the earlier one.
        if (key == QLatin1String("Type")) type = value;
        else if (key == QLatin1String("Name")) e.name = value;
        else if (key == QLatin1String("Exec")) e.exec = value;
        else if (key == QLatin1String("TryExec")) e.tryExec = value;
        else if (key == QLatin1String("Icon")) e.icon = value;
        else if (key == QLatin1String("MimeType")) e.mimeTypes = listOf(value);
        else if (key == QLatin1String("Categories")) e.categories = listOf(value);
        else if (key == QLatin1String("Hidden")) e.hidden = value == QLatin1String("true");
        else if (key == QLatin1String("NoDisplay")) e.noDisplay = value == QLatin1String("true");
    }
    if (type != QLatin1String("Application") || e.exec.isEmpty())
        return std::nullopt;
    // For /x/foo.bar.desktop the name falls back to "foo.bar".
    if (e.name.isEmpty())
        e.name = QFileInfo(file).completeBaseName();
    return e;
}

std::optional<LaunchCommand> DesktopEntry::launch(const QList<QUrl>& targets) const
{
    return expandExec(exec, ExecContext{name, icon, file, targets});
}

bool DesktopEntry::installed() const
{
    // TryExec is checked first; an Exec line that expandExec cannot turn into a command also
    // counts as not installed.
    if (!tryExec.isEmpty() && !programFound(tryExec))
        return false;
    const auto command = launch();
    return command && programFound(command->program);
}

bool DesktopEntry::takesUrls() const
{
    // A plain substring test for the field codes.
    return exec.contains(QLatin1String("%u")) || exec.contains(QLatin1String("%U"));
}

}  // namespace desktop
