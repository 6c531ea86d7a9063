/*
 * Holds the fixed texts of the group dialogs, questions and menu items. Each is marked with
 * QT_TRANSLATE_NOOP in the "groups" context, which lets Qt's extraction tools find it, and
 * groupText translates it when it is used.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the groups: dialogs, questions and menu items.
namespace groups {

inline QString groupText(const char* source)
{
    // Looks the source text up in the "groups" context and returns it unchanged when no
    // translation is installed.
    return QCoreApplication::translate("groups", source);
}

inline constexpr const char* kEmpty = QT_TRANSLATE_NOOP("groups", "Empty");
inline constexpr const char* kUrlInGroup = QT_TRANSLATE_NOOP("groups", "URL in Group");
inline constexpr const char* kName = QT_TRANSLATE_NOOP("groups", "Name:");
inline constexpr const char* kUrl = QT_TRANSLATE_NOOP("groups", "URL:");
inline constexpr const char* kOrganizeGroups = QT_TRANSLATE_NOOP("groups", "Organize Groups");
inline constexpr const char* kExistingGroups = QT_TRANSLATE_NOOP("groups", "Existing Groups:");
inline constexpr const char* kGroupMembers = QT_TRANSLATE_NOOP("groups", "Group Members:");
inline constexpr const char* kNameColumn = QT_TRANSLATE_NOOP("groups", "Name");
inline constexpr const char* kUrlColumn = QT_TRANSLATE_NOOP("groups", "URL");
// The button label. kNewGroupName below has the same text but is the name a new group gets, to
// which newGroup may append " (n)".
inline constexpr const char* kNewGroupButton = QT_TRANSLATE_NOOP("groups", "New Group");
inline constexpr const char* kDelGroupButton = QT_TRANSLATE_NOOP("groups", "Del Group");
inline constexpr const char* kInsertButton = QT_TRANSLATE_NOOP("groups", "Insert");
inline constexpr const char* kUpdateButton = QT_TRANSLATE_NOOP("groups", "Update");
inline constexpr const char* kDeleteButton = QT_TRANSLATE_NOOP("groups", "Delete");
inline constexpr const char* kCloseButton = QT_TRANSLATE_NOOP("groups", "Close");
inline constexpr const char* kNewGroupName = QT_TRANSLATE_NOOP("groups", "New Group");
inline constexpr const char* kDeleteGroupQuestion = QT_TRANSLATE_NOOP("groups", "Do you really want to Delete this Group?");
inline constexpr const char* kSaveWindowsAsGroup = QT_TRANSLATE_NOOP("groups", "Save Windows As Group");
// The pattern in parentheses is the file filter, in Qt's file-dialog format.
inline constexpr const char* kGroupFiles = QT_TRANSLATE_NOOP("groups", "Groups (*.cgp)");
// saveWindowsAsGroup fills %1 with the file name without its extension.
inline constexpr const char* kReplaceGroupQuestion =
    QT_TRANSLATE_NOOP("groups", "The group %1 already exists.\nDo you want to replace it?");

}  // namespace groups
