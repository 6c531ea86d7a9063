#pragma once

#include <QString>
#include <QStringList>

namespace groups {

// The group folder: the group files in it are the groups; there is no other list of them.
// `folder` is the settings' GroupPath, absolute and ending in '/'.
class GroupFolder {
public:
    explicit GroupFolder(QString folder);

    static constexpr int kMaxGroups = 255;  // the menus' id ranges hold this many

    const QString& path() const { return folder_; }
    // Creates the folder when it is missing; false when it cannot be made.
    bool ensureExists() const;
    // The groups' names (file names without ".cgp"), sorted by name, at most kMaxGroups.
    QStringList names() const;
    QString fileOf(const QString& name) const { return folder_ + name + QLatin1String(".cgp"); }

    // A name a group can take by the user's typing: not empty, not a path of its own.
    static bool acceptableName(const QString& name);
    // Moves the group's file to the new name: false (nothing changed) when the name is not
    // acceptable, is taken by another group, or the file could not be moved.
    bool rename(const QString& from, const QString& to) const;
    // Creates an empty file for a new group; nothing happens when it exists.
    void createEmpty(const QString& name) const;
    bool remove(const QString& name) const;

private:
    QString folder_;
};

// The text of a Groups menu item for group k (from 0): "1. name", '&' shown as written.
QString groupItemText(int k, const QString& name);

}  // namespace groups
