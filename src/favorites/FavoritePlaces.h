#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class Registry;
}

namespace favorites {

// Where the favorites live: the favorites folder, its links folder, and what the registry
// file keeps about them (the menu-order record of each folder, whether hidden folders show).
// Folder paths given and returned end in '/'.
class FavoritePlaces {
public:
    FavoritePlaces(QString root, platform::Registry& registry);

    // $XDG_DATA_HOME/paravel/Favorites (by default ~/.local/share/paravel/Favorites).
    static QString defaultRoot();
    // Creates the favorites folder and its Links folder when they are missing; false when the
    // favorites folder cannot be made.
    bool ensureExists() const;

    const QString& root() const { return root_; }
    // The folder named by LinksFolderName when it exists, else "Links" or "links".
    QString linksFolder() const;
    bool showHidden() const;
    // The folder's path below the favorites folder, with '\' between the parts; empty for the
    // favorites folder itself or a folder outside it.
    QString relative(const QString& folder) const;
    bool contains(const QString& path) const;

    QByteArray orderRecord(const QString& folder) const;  // empty when there is none
    bool writeOrderRecord(const QString& folder, const QByteArray& record);
    void removeOrderRecord(const QString& folder);
    // A folder that moves or is renamed takes its record and those of the folders below it
    // along; a deleted folder's records go with it (`to` empty).
    void moveOrderRecords(const QString& from, const QString& to);

private:
    QString orderKey(const QString& folder) const;

    QString root_;
    platform::Registry& registry_;
};

// A folder path that ends in '/'.
QString withSlash(const QString& folder);

}  // namespace favorites
