/*
 * Carries out the favorites' changes on disk (new folders, renames, moves, copies, deletions and
 * menu-order rewrites), each refused unless FavoritePlaces says the path lies in the favorites. A
 * trailing '/' marks a folder path throughout, and the helpers below split paths on that basis.
 * When a folder is renamed, moved or deleted, its menu-order records are moved along or dropped
 * through moveOrderRecords. place() builds on move() and reorder(): it moves the items in first,
 * then writes the target's whole order anew.
 */
#include "favorites/FavoritesOrganizer.h"

#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesTree.h"
#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace favorites {

namespace {

// Decided from the text alone, not from the disk, so a directory path given without its '/' is
// handled as a shortcut.
bool isFolderPath(const QString& path)
{
    return path.endsWith(QLatin1Char('/'));
}

// The '/' is chopped first so a folder is not taken as its own parent: "/fav/a/b/" becomes
// "/fav/a/b", whose path is "/fav/a", returned through withSlash.
QString parentOf(const QString& path)
{
    QString p = path;
    if (isFolderPath(p))
        p.chop(1);
    return withSlash(QFileInfo(p).path());
}

QString nameOf(const QString& path)
{
    QString p = path;
    if (isFolderPath(p))
        p.chop(1);
    return QFileInfo(p).fileName();
}

}  // namespace

bool FavoritesOrganizer::inside(const QString& path) const
{
    // The root itself is refused, so it can never be renamed, moved or removed.
    return places_.contains(path) && withSlash(QDir::cleanPath(path)) != places_.root();
}

QString FavoritesOrganizer::newFolder(const QString& parent, const QString& name)
{
    const QString base = withSlash(parent);
    if (!places_.contains(base))
        return {};
    const QString path = base + freeName(base, safeShortcutName(name), QString()) + QLatin1Char('/');
    return QDir().mkpath(path) ? path : QString();
}

QString FavoritesOrganizer::rename(const QString& path, const QString& newName)
{
    if (!inside(path))
        return {};
    const bool folder = isFolderPath(path);
    const QString old = nameOf(path);
    // The last four characters are kept as the extension, so "News.url" renamed to "Daily" becomes
    // "Daily.url"; a folder gets none.
    const QString extension = folder ? QString() : old.right(4);
    const QString parent = parentOf(path);
    const QString name = safeShortcutName(newName) + extension;
    if (name == old)
        return path;
    // QFileInfo::exists follows links and misses a dangling one, hence the isSymLink test; no
    // entry of that name is ever replaced.
    if (QFileInfo::exists(parent + name) || QFileInfo(parent + name).isSymLink())
        return {};
    if (!QDir().rename(parent + old, parent + name))
        return {};
    renameInOrder(parent, old, name);
    if (!folder)
        return parent + name;
    places_.moveOrderRecords(path, parent + name + QLatin1Char('/'));
    return parent + name + QLatin1Char('/');
}

QString FavoritesOrganizer::move(const QString& path, const QString& folder)
{
    const QString target = withSlash(QDir::cleanPath(folder));
    if (!inside(path) || !places_.contains(target) || parentOf(path) == target)
        return {};
    const bool isFolder = isFolderPath(path);
    // A folder cannot go into itself or below it.
    if (isFolder && target.startsWith(withSlash(QDir::cleanPath(path))))
        return {};
    const QString old = nameOf(path);
    const QString extension = isFolder ? QString() : old.right(4);
    // The name is split from its extension so that a free, numbered name can be chosen: "News.url"
    // gives "News" and ".url".
    const QString name = freeName(target, old.left(old.size() - extension.size()), extension);
    if (!QDir().rename(parentOf(path) + old, target + name))
        return {};
    if (!isFolder)
        return target + name;
    places_.moveOrderRecords(path, target + name + QLatin1Char('/'));
    return target + name + QLatin1Char('/');
}

void FavoritesOrganizer::renameInOrder(const QString& folder, const QString& oldName, const QString& newName)
{
    std::vector<OrderEntry> order = readMenuOrder(places_.orderRecord(folder));
    if (order.empty())
        return;
    // Names compare without case and the entry keeps its place; the folder is then listed in that
    // order and the record is written anew from the listing.
    for (OrderEntry& e : order) {
        if (e.name.compare(oldName, Qt::CaseInsensitive) == 0)
            e.name = newName;
    }
    std::vector<OrderItem> items;
    for (const FavoriteEntry& e : listFolder(folder, order, places_.showHidden()))
        items.push_back({e.name, e.folder});
    reorder(folder, items);
}

QString FavoritesOrganizer::copyInto(const QString& path, const QString& folder)
{
    const QString target = withSlash(QDir::cleanPath(folder));
    const QFileInfo info(path);
    if (!inside(path) || isFolderPath(path) || parentOf(path) == target || !QFileInfo(target).isDir())
        return {};
    const QString copy = target + info.fileName();
    if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink())
        return {};
    // A link is recreated to point at the same target rather than replaced by a copy of the file
    // it points to.
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), copy) ? copy : QString();
    return QFile::copy(path, copy) ? copy : QString();
}

bool FavoritesOrganizer::isNonEmptyFolder(const QString& path)
{
    return isFolderPath(path) && !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool FavoritesOrganizer::remove(const QString& path)
{
    if (!inside(path))
        return false;
    if (isFolderPath(path)) {
        if (!QDir(path).removeRecursively())
            return false;
        // The order records are dropped only once the whole folder is gone; a partial removal
        // returns false and leaves them.
        places_.moveOrderRecords(path, QString());
        return true;
    }
    return QFile::remove(path);
}

bool FavoritesOrganizer::reorder(const QString& folder, const std::vector<OrderItem>& items)
{
    if (!places_.contains(folder))
        return false;
    return places_.writeOrderRecord(folder, writeMenuOrder(items));
}

QStringList FavoritesOrganizer::place(const QStringList& paths, const QString& folder, const QString& before)
{
    const QString target = withSlash(QDir::cleanPath(folder));
    if (!places_.contains(target) || !QFileInfo(target).isDir())
        return {};
    QStringList placed;
    for (const QString& path : paths) {
        // Paths that are outside, missing or given twice are skipped. Those already in the target
        // keep their path, and one that move() leaves empty is dropped from the result.
        if (!inside(path) || !(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) || placed.contains(path))
            continue;
        const QString now = parentOf(path) == target ? path : move(path, target);
        if (!now.isEmpty())
            placed << now;
    }
    if (placed.isEmpty())
        return {};
    // The folder's items as its menu shows them, the placed ones taken out and put back in
    // before `before`.
    std::vector<OrderItem> items;
    int at = -1;
    // at is the index of `before` among the items kept: with items A, B, C and C placed before B,
    // at is 1 over A, B, so the record reads A, C, B.
    for (const FavoriteEntry& e : listFolder(target, readMenuOrder(places_.orderRecord(target)), places_.showHidden())) {
        if (e.path == before && at < 0)
            at = static_cast<int>(items.size());
        if (!placed.contains(e.path))
            items.push_back({e.name, e.folder});
    }
    if (at < 0)
        at = static_cast<int>(items.size());
    std::vector<OrderItem> moved;
    for (const QString& path : placed)
        moved.push_back({nameOf(path), isFolderPath(path)});
    items.insert(items.begin() + at, moved.begin(), moved.end());
    reorder(target, items);
    return placed;
}

}  // namespace favorites
