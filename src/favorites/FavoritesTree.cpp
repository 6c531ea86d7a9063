/*
 * Converts between a favorites folder on disk and a BookmarkNode tree. readFavoritesTree walks
 * listFolder's menu order depth first and turns subfolders and page shortcuts into nodes.
 * writeFavoritesTree walks a tree the other way, creates folders and ".url" files, and rewrites
 * each folder's menu-order record through the given FavoritePlaces.
 */
#include "favorites/FavoritesTree.h"

#include "favorites/FavoritePlaces.h"
#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace favorites {

BookmarkNode readFavoritesTree(const FavoritePlaces& places, const QString& folder)
{
    BookmarkNode node;
    node.folder = true;
    const QString base = withSlash(folder);
    for (const FavoriteEntry& e : listFolder(base, readMenuOrder(places.orderRecord(base)), places.showHidden())) {
        if (e.folder) {
            BookmarkNode sub = readFavoritesTree(places, e.path);
            sub.title = e.name;
            node.children.push_back(std::move(sub));
            continue;
        }
        const Shortcut s = readShortcut(e.path);
        if (s.url.isEmpty() || s.program)
            continue;
        BookmarkNode mark;
        // Drops the four-character extension, ".url" or ".lnk": "News.url" gives "News".
        mark.title = e.name.left(e.name.size() - 4);
        const bool link = !e.name.endsWith(QLatin1String(".url"), Qt::CaseInsensitive);
        mark.url = link ? QUrl::fromLocalFile(s.url).toString() : s.url;
        node.children.push_back(std::move(mark));
    }
    return node;
}

QString freeName(const QString& folder, const QString& base, const QString& extension)
{
    const QString dir = withSlash(folder);
    QString name = base + extension;
    // The symlink test also counts a link to nothing as taken, which exists() does not see. With
    // "Foo.url" and "Foo (2).url" present, the result is "Foo (3).url".
    for (int n = 2; QFileInfo::exists(dir + name) || QFileInfo(dir + name).isSymLink(); ++n)
        name = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
    return name;
}

namespace {

int countBookmarks(const BookmarkNode& node)
{
    int n = node.url.isEmpty() ? 0 : 1;
    for (const BookmarkNode& c : node.children)
        n += countBookmarks(c);
    return n;
}

}  // namespace

int writeFavoritesTree(const BookmarkNode& root, FavoritePlaces& places, const QString& folder, int* failed)
{
    const QString dir = withSlash(folder);
    // If the folder cannot be made, every bookmark of the tree, nested ones included, is added to
    // `failed` and nothing is written.
    if (!QDir().mkpath(dir)) {
        if (failed)
            *failed += countBookmarks(root);
        return 0;
    }
    // Starting from the current listing keeps the existing items first, in their present order.
    std::vector<OrderItem> order;
    for (const FavoriteEntry& e : listFolder(dir, readMenuOrder(places.orderRecord(dir)), places.showHidden()))
        order.push_back({e.name, e.folder});
    int written = 0;
    for (const BookmarkNode& n : root.children) {
        if (n.folder) {
            const QString name = safeShortcutName(n.title);
            // A subfolder that was there before is already in `order`; only one that the recursion
            // created is added.
            const bool existed = QFileInfo(dir + name).isDir();
            written += writeFavoritesTree(n, places, dir + name, failed);
            if (!existed && QFileInfo(dir + name).isDir())
                order.push_back({name, true});
            continue;
        }
        const QString base = safeShortcutName(n.title);
        // Only the unnumbered name is compared; a matching URL there skips the bookmark without
        // counting it as written.
        if (QFileInfo::exists(dir + base + QStringLiteral(".url")) && readShortcut(dir + base + QStringLiteral(".url")).url == n.url)
            continue;  // already there
        const QString name = freeName(dir, base, QStringLiteral(".url"));
        if (writeUrlFile(dir + name, n.url)) {
            order.push_back({name, false});
            ++written;
        } else if (failed) {
            ++*failed;  // told with the skipped ones, never dropped in silence
        }
    }
    places.writeOrderRecord(dir, writeMenuOrder(order));
    return written;
}

}  // namespace favorites
