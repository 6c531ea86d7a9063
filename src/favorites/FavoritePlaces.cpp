/*
 * Knows where the favorites lie on disk and keeps the per-folder order records in the user's
 * registry in step with them. root_ is cleaned and ends in '/', and every path taken in is cleaned
 * the same way before it is compared with root_, so that prefix tests hold. A folder maps to a
 * registry key by its path relative to the root, with '/' turned into '\' below the order key.
 * moveOrderRecords carries a folder's whole key tree along when the folder moves, and only deletes
 * it when the folder leaves the favorites.
 */
#include "favorites/FavoritePlaces.h"

#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace favorites {

namespace {

using Root = platform::Registry::Root;
const QString kToolbarKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Toolbar");
const QString kAdvancedKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced");
const QString kOrderKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites");
const QString kOrderValue = QStringLiteral("Order");

}  // namespace

QString withSlash(const QString& folder)
{
    // Appends '/' only when it is missing, so applying it twice changes nothing.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

FavoritePlaces::FavoritePlaces(QString root, platform::Registry& registry)
    : root_(withSlash(QDir::cleanPath(root))), registry_(registry)
{
}

QString FavoritePlaces::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/paravel/Favorites");
}

bool FavoritePlaces::ensureExists() const
{
    QDir dir;
    // mkpath also succeeds when the folder already exists. A links folder is made only when
    // neither spelling exists, and failing to make it does not fail the call.
    if (!dir.mkpath(root_))
        return false;
    if (!QFileInfo(root_ + QStringLiteral("Links")).exists() && !QFileInfo(root_ + QStringLiteral("links")).exists())
        dir.mkpath(root_ + QStringLiteral("Links"));
    return true;
}

QString FavoritePlaces::linksFolder() const
{
    const auto named = registry_.readString(Root::CurrentUser, kToolbarKey, QStringLiteral("LinksFolderName"));
    QStringList candidates;
    // A name that climbs out of the favorites folder is not a links folder.
    if (named && !named->isEmpty() && named->size() <= 260 && !named->contains(QLatin1String("..")))
        candidates << *named;
    candidates << QStringLiteral("Links") << QStringLiteral("links");
    // Tried in order: the registry's name, then "Links", then "links"; the first existing folder
    // wins, and with none the default "Links/" path is returned anyway.
    for (const QString& name : candidates) {
        const QString path = root_ + name;
        if (QFileInfo(path).isDir())
            return withSlash(QDir::cleanPath(path));
    }
    return root_ + QStringLiteral("Links/");
}

bool FavoritePlaces::showHidden() const
{
    // Only a stored 1 counts; a missing value reads as 0.
    return registry_.readDword(Root::CurrentUser, kAdvancedKey, QStringLiteral("Hidden")).value_or(0) == 1;
}

bool FavoritePlaces::contains(const QString& path) const
{
    // Cleaning and the trailing '/' make the root itself count as inside, while "/x/Fav2" does not
    // match the root "/x/Fav/".
    return withSlash(QDir::cleanPath(path)).startsWith(root_);
}

QString FavoritePlaces::relative(const QString& folder) const
{
    const QString clean = withSlash(QDir::cleanPath(folder));
    // For the root "/x/Fav/" and "/x/Fav/A/B", clean is "/x/Fav/A/B/", rel is "A/B/", then "A/B",
    // and the result is "A\B". The root itself and any folder outside it both give "".
    if (!clean.startsWith(root_))
        return {};
    QString rel = clean.mid(root_.size());
    rel.chop(rel.endsWith(QLatin1Char('/')) ? 1 : 0);
    return rel.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString FavoritePlaces::orderKey(const QString& folder) const
{
    const QString rel = relative(folder);
    // Both the root and a folder outside it map to the order key itself.
    return rel.isEmpty() ? kOrderKey : kOrderKey + QLatin1Char('\\') + rel;
}

QByteArray FavoritePlaces::orderRecord(const QString& folder) const
{
    // A missing record reads as an empty array.
    return registry_.readBinary(Root::CurrentUser, orderKey(folder), kOrderValue).value_or(QByteArray());
}

bool FavoritePlaces::writeOrderRecord(const QString& folder, const QByteArray& record)
{
    const QString key = orderKey(folder);
    // The key is created before the value is written; the call fails when either step does.
    return registry_.createKey(Root::CurrentUser, key) && registry_.writeBinary(Root::CurrentUser, key, kOrderValue, record);
}

void FavoritePlaces::removeOrderRecord(const QString& folder)
{
    registry_.deleteValue(Root::CurrentUser, orderKey(folder), kOrderValue);
}

namespace {

// The records of `key` and every key below it, by their path below `key` ("" for its own).
void collectRecords(const platform::Registry& registry, const QString& key, const QString& below,
                    QList<QPair<QString, QByteArray>>& out)
{
    // Depth-first: `below` starts empty and grows by "\sub" at each level, so it can be appended
    // to any new key.
    if (const auto record = registry.readBinary(Root::CurrentUser, key, kOrderValue))
        out.append({below, *record});
    for (const QString& sub : registry.subKeys(Root::CurrentUser, key))
        collectRecords(registry, key + QLatin1Char('\\') + sub, below + QLatin1Char('\\') + sub, out);
}

}  // namespace

void FavoritePlaces::moveOrderRecords(const QString& from, const QString& to)
{
    // An empty relative path means the root or a folder outside it.
    if (relative(from).isEmpty())
        return;  // the favorites folder's own records never move
    const QString oldKey = orderKey(from);
    if (!registry_.keyExists(Root::CurrentUser, oldKey))
        return;
    QList<QPair<QString, QByteArray>> records;
    // Records are gathered only when `to` lies under the root; otherwise the old key is only
    // deleted.
    if (!to.isEmpty() && !relative(to).isEmpty())
        collectRecords(registry_, oldKey, QString(), records);
    // The old key and everything below it are deleted before the gathered copies are written.
    registry_.deleteKey(Root::CurrentUser, oldKey);
    const QString newKey = records.isEmpty() ? QString() : orderKey(to);
    for (const auto& [below, record] : records) {
        // For example, a record found at "\Sub" under the key of folder A lands at the order key's
        // "...\B\Sub" when A moves to B.
        registry_.createKey(Root::CurrentUser, newKey + below);
        registry_.writeBinary(Root::CurrentUser, newKey + below, kOrderValue, record);
    }
}

}  // namespace favorites
