/*
 * Lists a favorites folder in menu order. listFolder splits the directory into subfolders and
 * shortcuts, then lets each menu-order entry pull its match into the result through take, in
 * record order. Whatever remains is appended, subfolders before shortcuts, each group ordered by
 * sortBy's locale-aware collation.
 */
#include "favorites/FolderListing.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace favorites {

bool isShortcutName(const QString& name)
{
    return name.endsWith(QLatin1String(".url"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive);
}

namespace {

// Moves the first entry named `name` (letter case ignored) from `from` to `to`.
bool take(std::vector<FavoriteEntry>& from, const QString& name, std::vector<FavoriteEntry>& to)
{
    // Only the first match moves, so a name repeated in the record is placed once; later repeats
    // find nothing.
    auto it = std::find_if(from.begin(), from.end(), [&](const FavoriteEntry& e) {
        return e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == from.end())
        return false;
    to.push_back(std::move(*it));
    from.erase(it);
    return true;
}

void sortBy(std::vector<FavoriteEntry>& entries, Qt::CaseSensitivity cs)
{
    QCollator collator;
    collator.setCaseSensitivity(cs);
    // stable_sort keeps names that the collator sees as equal in their listing order.
    std::stable_sort(entries.begin(), entries.end(), [&](const FavoriteEntry& a, const FavoriteEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

}  // namespace

std::vector<FavoriteEntry> listFolder(const QString& folder, const std::vector<OrderEntry>& order, bool showHidden)
{
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    std::vector<FavoriteEntry> folders, files;
    QDir dir(base);
    // Hidden and system entries are fetched so that the dot-name rule below alone decides what
    // counts as hidden.
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& info : infos) {
        const QString name = info.fileName();
        const bool hidden = name.startsWith(QLatin1Char('.'));
        // A ".lnk" is a link to anything, a folder too: it is a shortcut, never a subfolder.
        if (info.isDir() && !(info.isSymLink() && isShortcutName(name))) {
            if (!hidden || showHidden)
                folders.push_back({name, base + name + QLatin1Char('/'), true});
        } else if (!hidden && isShortcutName(name)) {
            files.push_back({name, base + name, false});
        }
    }
    std::vector<FavoriteEntry> out;
    out.reserve(folders.size() + files.size());
    for (const OrderEntry& e : order) {
        if (e.name.isEmpty())
            continue;
        // With unknown attributes (0), a file of that name is tried before a folder.
        if (e.mayBeFile() && take(files, e.name, out))
            continue;
        if (e.mayBeFolder())
            take(folders, e.name, out);
    }
    sortBy(folders, Qt::CaseSensitive);
    sortBy(files, Qt::CaseInsensitive);
    std::move(folders.begin(), folders.end(), std::back_inserter(out));
    std::move(files.begin(), files.end(), std::back_inserter(out));
    return out;
}

}  // namespace favorites
