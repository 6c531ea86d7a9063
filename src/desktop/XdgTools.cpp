/*
 * Runs a desktop command-line tool found on the search path, waits for it and keeps its trimmed
 * standard output; defaultFor uses it to ask xdg-mime for a type's default handler.
 */
#include "desktop/XdgTools.h"

#include <QProcess>
#include <QStandardPaths>

namespace desktop {

namespace {
constexpr int kToolTimeoutMs = 20000;
}

XdgTools::Result XdgTools::run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(path, arguments);
    // A tool that has not ended within 20 s is killed and counts as failed, like one not found.
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    Result result;
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return result;
}

QString XdgTools::defaultFor(const QString& mimeType)
{
    // An answer like "a.desktop;b.desktop" gives "a.desktop".
    const Result r = run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // The tool may name several entries; the first is the default.
    return r.ok ? r.output.section(QLatin1Char(';'), 0, 0).section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
}

}  // namespace desktop
