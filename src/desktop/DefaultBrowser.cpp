/*
 * Writes a per-user copy of the program's desktop entry and icon, then uses xdg-settings and
 * xdg-mime through XdgTools to make it, or a remembered entry, the handler of the web types.
 * makeDefault reads the current browser before installing and registering, so that it can return
 * the one to go back to. The files are rewritten only when their content differs, which avoids
 * needless writes and database updates.
 */
#include "desktop/DefaultBrowser.h"

#include "desktop/XdgTools.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace desktop {

namespace {

QString userApplications()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
}

QString userIcon()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/icons/hicolor/scalable/apps/paravel.svg");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, which callers treat as absent.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

DefaultBrowser::DefaultBrowser(XdgTools& tools, QString programDir, QString program)
    : tools_(tools), programDir_(std::move(programDir)), program_(std::move(program))
{
}

QStringList DefaultBrowser::handledTypes()
{
    return {QStringLiteral("text/html"),
            QStringLiteral("application/xhtml+xml"),
            QStringLiteral("application/x-mswinurl"),
            QStringLiteral("multipart/related"),
            QStringLiteral("application/x-mimearchive"),
            QStringLiteral("x-scheme-handler/http"),
            QStringLiteral("x-scheme-handler/https"),
            QStringLiteral("x-scheme-handler/ftp"),
            QStringLiteral("x-scheme-handler/file")};
}

QString DefaultBrowser::execProgram(const QString& path)
{
    // A path with none of these characters is returned unchanged.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool plain = true;
    for (const QChar c : path)
        plain = plain && !reserved.contains(c);
    if (plain)
        return path;
    // Quoted, with \ " ` $ escaped for the Exec line, then every \ doubled for the file.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool DefaultBrowser::installForUser()
{
    // The template is found by plain concatenation, so programDir_ must end with a separator.
    const QByteArray entryTemplate = readAll(programDir_ + QStringLiteral("paravel.desktop"));
    if (entryTemplate.isEmpty())
        return false;
    QByteArray text;
    // Every line starting with Exec= is replaced by this program with %u. Empty lines, including
    // the one after the final newline, are dropped, and each kept line ends in a newline.
    for (const QByteArray& line : entryTemplate.split('\n')) {
        if (line.startsWith("Exec="))
            text += "Exec=" + execProgram(program_).toUtf8() + " %u\n";
        else if (!line.isEmpty())
            text += line + '\n';
    }
    const QString target = userApplications() + QLatin1Char('/') + QLatin1String(kEntryId);
    // Comparing first skips both the write and update-desktop-database when the copy already
    // matches; a failed write returns false.
    if (readAll(target) != text) {
        QDir().mkpath(userApplications());
        if (!platform::writeFileAtomically(target, text.constData(), static_cast<std::size_t>(text.size())))
            return false;
        // The database update's result is not checked.
        tools_.run(QStringLiteral("update-desktop-database"), {userApplications()});
    }
    const QByteArray icon = readAll(programDir_ + QStringLiteral("paravel.svg"));
    // A missing icon is skipped and a failed icon write is ignored; neither changes the true
    // result.
    if (!icon.isEmpty() && readAll(userIcon()) != icon) {
        QDir().mkpath(QFileInfo(userIcon()).absolutePath());
        platform::writeFileAtomically(userIcon(), icon.constData(), static_cast<std::size_t>(icon.size()));
    }
    return true;
}

QString DefaultBrowser::currentBrowser()
{
    const XdgTools::Result r = tools_.run(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // Only the first output line counts; a failed or empty answer falls back to the http scheme
    // handler.
    const QString found = r.ok ? r.output.section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
    return found.isEmpty() ? tools_.defaultFor(QStringLiteral("x-scheme-handler/http")) : found;
}

bool DefaultBrowser::setHandler(const QString& entry)
{
    // The desktop's own browser setting first (it may keep one of its own), then every type.
    tools_.run(QStringLiteral("xdg-settings"), {QStringLiteral("set"), QStringLiteral("default-web-browser"), entry});
    // One xdg-mime call covers all nine types, and only its result is returned; the xdg-settings
    // result is ignored.
    return tools_.run(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("default"), entry} + handledTypes()).ok;
}

QString DefaultBrowser::makeDefault(const QString& remembered)
{
    // Read before installing, e.g. "firefox.desktop", which is returned; on a second run this
    // finds paravel.desktop and `remembered` is kept instead.
    const QString previous = currentBrowser();
    // Both results are ignored here; the caller checks success by asking for the current browser
    // again.
    installForUser();
    setHandler(QLatin1String(kEntryId));
    // Registering twice finds Paravel itself: the browser to go back to stays the one before.
    return previous.isEmpty() || previous == QLatin1String(kEntryId) ? remembered : previous;
}

bool DefaultBrowser::restore(const QString& remembered)
{
    if (remembered.isEmpty() || remembered == QLatin1String(kEntryId))
        return false;
    return setHandler(remembered);
}

}  // namespace desktop
