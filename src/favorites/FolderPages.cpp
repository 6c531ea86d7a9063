/*
 * Collects the page addresses for opening a folder's shortcuts: folderPages lists the folder's
 * visible files by name, ignoring case, and shortcutPages filters them and reads each one through
 * readShortcut.
 */
#include "favorites/FolderPages.h"

#include "favorites/Shortcut.h"

#include <QDir>

namespace favorites {

QStringList shortcutPages(const QStringList& paths, bool mostOnly, int maxWins)
{
    QStringList pages;
    for (const QString& path : paths) {
        if (maxWins > 0 && pages.size() >= maxWins)
            break;
        const bool url = path.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
        // Under mostOnly only ".url" files are read, since only they carry the mark; otherwise
        // ".lnk" files are read too, and any other file is passed over.
        if (!url && (mostOnly || !path.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)))
            continue;
        const Shortcut s = readShortcut(path);
        if ((mostOnly && !s.most) || s.url.isEmpty() || s.program)
            continue;
        pages << s.url;
    }
    return pages;
}

QStringList folderPages(const QString& folder, bool mostOnly, int maxWins)
{
    if (folder.isEmpty())
        return {};
    QStringList paths;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        if (!info.fileName().startsWith(QLatin1Char('.')))
            paths << info.filePath();
    }
    return shortcutPages(paths, mostOnly, maxWins);
}

}  // namespace favorites
