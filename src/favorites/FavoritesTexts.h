/*
 * Holds the favorites' fixed texts as English source strings, each marked with QT_TRANSLATE_NOOP
 * in the "favorites" context so that Qt's lupdate collects them while the constants keep the plain
 * text. favText looks a source text up at run time in that same context, and callers fill the %1
 * and %2 markers afterwards.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the favorites: menu items, dialogs and messages.
namespace favorites {

// The context must stay "favorites" to match the marked strings; with no translation loaded,
// QCoreApplication::translate returns the source itself. An n other than -1 picks a plural form
// and replaces %n.
inline QString favText(const char* source, int n = -1)
{
    return QCoreApplication::translate("favorites", source, nullptr, n);
}

// QT_TRANSLATE_NOOP expands to its string literal, so each constant is the source text that
// favText needs as its lookup key.
inline constexpr const char* kAddUrlHere = QT_TRANSLATE_NOOP("favorites", "Add URL here...");
inline constexpr const char* kOpenAll = QT_TRANSLATE_NOOP("favorites", "Open All Favorites");
inline constexpr const char* kOpenMost = QT_TRANSLATE_NOOP("favorites", "Open Most Favorites");
inline constexpr const char* kEmptyFolder = QT_TRANSLATE_NOOP("favorites", "(Empty)");
inline constexpr const char* kNoFavoritesFolder = QT_TRANSLATE_NOOP("favorites", "Can't get path of favorite.");
inline constexpr const char* kAddTitle = QT_TRANSLATE_NOOP("favorites", "Add to Favorite");
inline constexpr const char* kName = QT_TRANSLATE_NOOP("favorites", "Name:");
inline constexpr const char* kUrl = QT_TRANSLATE_NOOP("favorites", "URL:");
inline constexpr const char* kFolder = QT_TRANSLATE_NOOP("favorites", "Folder:");
inline constexpr const char* kNewFolder = QT_TRANSLATE_NOOP("favorites", "New Folder");
inline constexpr const char* kNewFolderName = QT_TRANSLATE_NOOP("favorites", "Folder name:");
inline constexpr const char* kFavoritesRoot = QT_TRANSLATE_NOOP("favorites", "Favorites");
// %1 is filled by the caller after the translation, for example through QString::arg, so a
// translation may move it but must keep it.
inline constexpr const char* kNotWritten = QT_TRANSLATE_NOOP("favorites", "The favorite could not be written to %1.");
inline constexpr const char* kReplaceQuestion = QT_TRANSLATE_NOOP("favorites", "A favorite named \"%1\" exists. Replace it?");
inline constexpr const char* kImportTitle = QT_TRANSLATE_NOOP("favorites", "Import Favorites");
inline constexpr const char* kExportTitle = QT_TRANSLATE_NOOP("favorites", "Export Favorites");
// A QFileDialog filter list: entries are separated by ";;", and each is a label with its patterns
// in parentheses, which are what the dialog matches on.
inline constexpr const char* kBookmarkFilter = QT_TRANSLATE_NOOP("favorites", "Bookmark files (*.html *.htm);;All files (*)");
// There are two numbers, %1 imported and %2 skipped; a translation may reorder them, since arg
// fills the markers by number.
inline constexpr const char* kImported = QT_TRANSLATE_NOOP("favorites", "%1 favorites imported, %2 entries skipped.");
inline constexpr const char* kNotReadable = QT_TRANSLATE_NOOP("favorites", "%1 could not be read.");
inline constexpr const char* kExported = QT_TRANSLATE_NOOP("favorites", "The favorites were exported to %1.");
inline constexpr const char* kPageOffersFavorite =
    QT_TRANSLATE_NOOP("favorites", "This page wants to add \"%1\" (%2) to your favorites. Add it?");
inline constexpr const char* kOrganizeTitle = QT_TRANSLATE_NOOP("favorites", "Organize Favorites");
inline constexpr const char* kRename = QT_TRANSLATE_NOOP("favorites", "Rename");
inline constexpr const char* kMove = QT_TRANSLATE_NOOP("favorites", "Move to Folder...");
inline constexpr const char* kDelete = QT_TRANSLATE_NOOP("favorites", "Delete");
inline constexpr const char* kMoveUp = QT_TRANSLATE_NOOP("favorites", "Move Up");
inline constexpr const char* kMoveDown = QT_TRANSLATE_NOOP("favorites", "Move Down");
inline constexpr const char* kDeleteFolderQuestion =
    QT_TRANSLATE_NOOP("favorites", "The folder \"%1\" is not empty. Delete it with everything in it?");
inline constexpr const char* kNewName = QT_TRANSLATE_NOOP("favorites", "New name:");
inline constexpr const char* kAddToGroup = QT_TRANSLATE_NOOP("favorites", "&Add to Group");
inline constexpr const char* kOpenInNewWindow = QT_TRANSLATE_NOOP("favorites", "Open in New Window");
inline constexpr const char* kPropertiesTitle = QT_TRANSLATE_NOOP("favorites", "Properties");
inline constexpr const char* kTarget = QT_TRANSLATE_NOOP("favorites", "Target:");
inline constexpr const char* kNotAUrl = QT_TRANSLATE_NOOP("favorites", "Can't set as most favorite, it isn't a URL.");
inline constexpr const char* kUnsetMost = QT_TRANSLATE_NOOP("favorites", "Unset Most Favorite");
inline constexpr const char* kUnsetStartFolder = QT_TRANSLATE_NOOP("favorites", "Unset Startup Folder");
inline constexpr const char* kUnsetMostFolder = QT_TRANSLATE_NOOP("favorites", "Unset Most Favorite Folder");
inline constexpr const char* kFindHint = QT_TRANSLATE_NOOP("favorites", "Find in %1");
// Same source text and context as kFavoritesRoot, so both share one translation entry.
inline constexpr const char* kPaneTitle = QT_TRANSLATE_NOOP("favorites", "Favorites");
inline constexpr const char* kMoveWhere = QT_TRANSLATE_NOOP("favorites", "Move to folder:");

}  // namespace favorites
