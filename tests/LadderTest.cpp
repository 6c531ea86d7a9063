// The folders of src/ form a ladder: a file may include headers of its own folder and of the
// folders below it, never of a folder above. The order is written in the README too.

#include <QDirIterator>
#include <QFile>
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
