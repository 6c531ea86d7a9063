#include "desktop/LaunchCommand.h"

#include <QFileInfo>
#include <QProcess>

namespace desktop {

namespace {

struct Word {
    QString text;
    bool quoted = false;
};

// Blanks separate; a double-quoted stretch is one word with its backslash escapes undone.
std::optional<QList<Word>> words(const QString& line)
{
    QList<Word> out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        Word w;
        if (line[i] == QLatin1Char('"')) {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i];
                if (c == QLatin1Char('\\') && i + 1 < n && QStringLiteral("\"`$\\").contains(line[i + 1])) {
                    w.text += line[i + 1];
                    i += 2;
                    continue;
                }
                ++i;
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                w.text += c;
            }
            if (!closed)
                return std::nullopt;
            // A quoted word ends at its closing quote: what follows it without a blank is a
            // fault of the line.
            if (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t'))
                return std::nullopt;
        } else {
            while (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t'))
                w.text += line[i++];
        }
        out << w;
    }
    return out;
}

QString asFile(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString asUrl(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
}

QStringList filesOf(const QList<QUrl>& targets)
{
    QStringList out;
    for (const QUrl& u : targets) {
        if (!asFile(u).isEmpty())
            out << asFile(u);
    }
    return out;
}

QStringList urlsOf(const QList<QUrl>& targets)
{
    QStringList out;
    for (const QUrl& u : targets)
        out << asUrl(u);
    return out;
}

// One unquoted word with its field codes expanded: nothing when a code is unknown.
std::optional<QStringList> expandWord(const QString& word, const ExecContext& c)
{
    // Codes that stand for a list, or for two arguments, only as a word of their own.
    if (word == QLatin1String("%F"))
        return filesOf(c.targets);
    if (word == QLatin1String("%U"))
        return urlsOf(c.targets);
    if (word == QLatin1String("%i"))
        return c.icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), c.icon};
    if (word == QLatin1String("%f") || word == QLatin1String("%u")) {
        const QStringList all = word == QLatin1String("%f") ? filesOf(c.targets) : urlsOf(c.targets);
        return all.isEmpty() ? QStringList() : QStringList{all.first()};
    }
    QString out;
    bool literal = false;  // the word has text of its own, not only codes
    for (int i = 0; i < word.size(); ++i) {
        if (word[i] != QLatin1Char('%')) {
            out += word[i];
            literal = true;
            continue;
        }
        if (i + 1 >= word.size())
            return std::nullopt;
        const QChar code = word[++i];
        switch (code.toLatin1()) {
        case '%': out += QLatin1Char('%'); literal = true; break;
        case 'f': case 'F': out += filesOf(c.targets).value(0); break;
        case 'u': case 'U': out += urlsOf(c.targets).value(0); break;
        case 'c': out += c.name; break;
        case 'k': out += c.entryFile; break;
        case 'i': out += c.icon; break;
        case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;
        default: return std::nullopt;
        }
    }
    // A word of codes that stand for nothing (the old codes, %k of no file) is no argument.
    return out.isEmpty() && !literal ? QStringList() : QStringList{out};
}

}  // namespace

std::optional<LaunchCommand> expandExec(const QString& exec, const ExecContext& context)
{
    const auto split = words(exec);
    if (!split)
        return std::nullopt;
    QStringList args;
    for (const Word& w : *split) {
        if (w.quoted) {
            args << w.text;
            continue;
        }
        const auto expanded = expandWord(w.text, context);
        if (!expanded)
            return std::nullopt;
        args << *expanded;
    }
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    LaunchCommand command;
    command.program = args.takeFirst();
    command.arguments = args;
    return command;
}

LaunchCommand splitCommandLine(const QString& line)
{
    const QString text = line.trimmed();
    LaunchCommand command;
    QString rest;
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        command.program = close < 0 ? text.mid(1) : text.mid(1, close - 1);
        rest = close < 0 ? QString() : text.mid(close + 1);
    } else if (QFileInfo(text).isFile()) {
        command.program = text;  // a path with blanks, written without quotes
    } else {
        const int blank = text.indexOf(QLatin1Char(' '));
        command.program = blank < 0 ? text : text.left(blank);
        rest = blank < 0 ? QString() : text.mid(blank + 1);
    }
    command.arguments = QProcess::splitCommand(rest);
    if (command.program.contains(QLatin1Char('/')))
        command.workingFolder = QFileInfo(command.program).absolutePath();
    return command;
}

QString programOf(const QString& line)
{
    return splitCommandLine(line).program;
}

}  // namespace desktop
