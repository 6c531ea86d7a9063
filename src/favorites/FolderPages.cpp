#include "favorites/FolderPages.h"

#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"

#include <QDir>

namespace favorites {

QStringList folderPages(const QString& folder, bool mostOnly, int maxWins)
{
    QStringList pages;
    if (folder.isEmpty())
        return pages;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        if (maxWins > 0 && pages.size() >= maxWins)
            break;
        const QString name = info.fileName();
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const bool url = name.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
        if (!url && (mostOnly || !name.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)))
            continue;
        const Shortcut s = readShortcut(info.filePath());
        if ((mostOnly && !s.most) || s.url.isEmpty() || s.program)
            continue;
        pages << s.url;
    }
    return pages;
}

}  // namespace favorites
