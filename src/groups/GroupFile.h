#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace groups {

// One page of a group: its display name (the key) and its address (the value).
struct GroupMember {
    QString name;
    QString url;
    bool operator==(const GroupMember& o) const { return name == o.name && url == o.url; }
};

// A group is one initialisation file, "<folder><name>.cgp", with one section whose lines are
// its members in opening order. Names match without regard to letter case, as every key of
// an initialisation file does.
inline constexpr char kGroupSection[] = "RevedeGroup";
inline constexpr char kGroupExtension[] = ".cgp";

// The members in file order; a missing, empty or unreadable file is an empty group.
QList<GroupMember> readGroup(const QString& path);
// The addresses only, in opening order.
QStringList groupAddresses(const QString& path);
// Replaces the whole group with `members`, in list order. False when the file could not be
// written (the old one then stays as it was).
bool writeGroup(const QString& path, const QList<GroupMember>& members);
// Adds one member; a member of the same name (in any letter case) gets the new address and
// keeps its place.
bool addMember(const QString& path, const GroupMember& member);

// A member name typed by the user: '=' would end the key, so it becomes '_'; white space is
// trimmed at both ends.
QString memberNameFromInput(const QString& text);
// An address typed by the user loses its leading white space.
QString addressFromInput(const QString& text);

// The file a group is saved to: a chosen name with another extension (or none) gets ".cgp".
QString groupSavePath(const QString& chosen);

}  // namespace groups
