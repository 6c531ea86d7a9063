// The folders of src/ form a ladder: a file may include headers of its own folder and of the
// folders below it, never of a folder above. The order is written in the README too.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Lowest first.
const QStringList kLadder = {"platform", "settings", "language", "ui", "downloads", "command",
                             "filter", "page", "tools", "frame", "groups", "chrome", "options",
                             "favorites", "history", "explorer", "desktop", "address", "proxy", "app"};

// Every include of a folder at the same rung or above the including file's folder, as
// "from -> to: file".
QStringList edgesUpTheLadder(const QString& root)
{
    QStringList out;
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/)"));
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        const QString from = relative.section('/', 0, 0);
        const int fromRung = kLadder.indexOf(from);
        if (fromRung < 0)
            continue;  // a file at the top of src/
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch() || m.captured(1) == from)
                continue;
            const int toRung = kLadder.indexOf(m.captured(1));
            if (toRung < 0 || toRung >= fromRung)
                out << QStringLiteral("%1 -> %2: %3").arg(from, m.captured(1), relative);
        }
    }
    return out;
}

// The one namespace a folder has besides its own: the command ids, short because every room
// names them.
const QMap<QString, QString> kSecondNamespace = {{"command", "cmd"}};

// Every named namespace block of a file that is not its folder's own (or one nested in it) and
// holds more than forward declarations, as "file: namespace name".
QStringList namespacesAwayFromTheirFolder(const QString& root)
{
    QStringList out;
    static const QRegularExpression opening(QStringLiteral(R"(^namespace ([A-Za-z_]\w*)(::\w+)* *\{ *$)"));
    static const QRegularExpression declaration(QStringLiteral(R"(^\s*((class|struct|enum class|enum) \w+( *: *\w+)?;)?\s*$)"));
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        const QString folder = relative.section('/', 0, 0);
        QFile file(path);
        if (!relative.contains('/') || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = opening.match(lines[i]);
            if (!m.hasMatch())
                continue;
            if (m.captured(1) == folder || kSecondNamespace.value(folder) == m.captured(1)) {
                // past the namespaces nested in it, to the comment that closes it
                const QString closing = QStringLiteral("}  // namespace ") + m.captured(0).mid(10).section(' ', 0, 0);
                while (i + 1 < lines.size() && lines[i].trimmed() != closing)
                    ++i;
                continue;
            }
            for (++i; i < lines.size() && !lines[i].startsWith('}'); ++i) {
                if (!declaration.match(lines[i]).hasMatch()) {
                    out << QStringLiteral("%1: namespace %2").arg(relative, m.captured(1));
                    break;
                }
            }
        }
    }
    return out;
}

// Every include of a Qt WebEngine header outside the page room, as "file: header". The engine
// stays behind the page room's seam and its adapters; every other room speaks to them.
QStringList engineIncludesOutsideThePageRoom(const QString& root)
{
    QStringList out;
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*<((QtWebEngine|QWebEngine)[^>]*)>)"));
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        QFile file(path);
        if (relative.startsWith(QLatin1String("page/")) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
            if (m.hasMatch())
                out << QStringLiteral("%1: %2").arg(relative, m.captured(1));
        }
    }
    return out;
}

}  // namespace

TEST(Ladder, EveryFolderOfTheSourcesIsOnTheLadder)
{
    QDir src(QStringLiteral(PARAVEL_SOURCE_DIR));
    for (const QString& folder : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(kLadder.contains(folder)) << folder.toStdString() << " has no rung: add it to the ladder and the README";
}

TEST(Ladder, NoIncludeRunsUpTheLadder)
{
    const QStringList up = edgesUpTheLadder(QStringLiteral(PARAVEL_SOURCE_DIR));
    EXPECT_TRUE(up.isEmpty()) << up.join('\n').toStdString();
}

TEST(Ladder, EachFolderIsItsOwnNamespace)
{
    const QStringList away = namespacesAwayFromTheirFolder(QStringLiteral(PARAVEL_SOURCE_DIR));
    EXPECT_TRUE(away.isEmpty()) << away.join('\n').toStdString();
}

TEST(Ladder, OnlyThePageRoomIncludesTheEngine)
{
    const QStringList outside = engineIncludesOutsideThePageRoom(QStringLiteral(PARAVEL_SOURCE_DIR));
    EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();
}
