/*
 * Turns a server's file name into one fit for the download folder, finds a free name beside the
 * files and partial files already there, decides whether an address goes to an outside download
 * tool, and builds that tool's command line.
 */
#include "downloads/DownloadNames.h"

#include "platform/FileNames.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace downloads {

QString DownloadNames::clean(const QString& serverName)
{
    QString name = serverName;
    // Both separators count, so C:\dir\a.zip and dir/a.zip both become a.zip.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    // No hidden file, no "." or "..": dots and spaces in front go, however they alternate.
    qsizetype lead = 0;
    while (lead < name.size() && (name[lead] == QLatin1Char('.') || name[lead].isSpace()))
        ++lead;
    // Example: ". .hidden" becomes "hidden"; a name of only dots and blanks ends empty.
    name = name.mid(lead).trimmed();
    if (name.isEmpty())
        return QStringLiteral("download");
    // Room for a number that keeps it apart from a file of the same name, and for ".part".
    return platform::fitFileName(name, 240);
}

bool DownloadNames::taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString DownloadNames::available(const QString& name, const std::function<bool(const QString&)>& taken)
{
    // A name is free only when neither it nor its ".part" file is taken, so a running download's
    // partial file blocks it too.
    const auto free = [&](const QString& n) { return !taken(n) && !taken(partial(n)); };
    if (free(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The number goes before the last extension: "archive.tar.gz" gives "archive.tar (1).gz";
    // ".profile", whose only dot is first, has no extension and gives ".profile (1)".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(ext);
        if (free(candidate))
            return candidate;
    }
}

bool DownloadToolRules::takes(const QString& address, const QString& extensions)
{
    if (address.contains(QLatin1Char('?')) && !address.contains(QLatin1String(".jsp?"), Qt::CaseInsensitive))
        return false;
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = address.mid(dot).toUpper();
    if (ext.contains(QLatin1Char('/')) || ext == QLatin1String(".HTM") || ext == QLatin1String(".HTML") ||
        ext == QLatin1String(".ASP"))
        return false;
    // The extension is looked for anywhere in the list, "?" in the list standing for any character.
    const QString list = extensions.toUpper();
    for (qsizetype at = 0; at + ext.size() <= list.size(); ++at) {
        qsizetype i = 0;
        while (i < ext.size() && (list[at + i] == ext[i] || list[at + i] == QLatin1Char('?')))
            ++i;
        if (i == ext.size())
            return true;
    }
    return false;
}

QStringList DownloadToolRules::commandLine(const QString& toolCommand, const QString& address)
{
    QStringList words = QProcess::splitCommand(toolCommand);
    if (words.isEmpty())
        return {};
    words << address;
    // The address is one argument of its own, so blanks or quotes in it are not split.
    return words;
}

QString DownloadNames::folder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return dir.isEmpty() ? QDir::homePath() : dir;
}

}  // namespace downloads
