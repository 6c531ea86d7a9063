#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the explorer bar: the titles of its panes and its messages.
namespace explorer {

inline QString explorerText(const char* source)
{
    return QCoreApplication::translate("explorer", source);
}

inline constexpr const char* kHistoryTitle = QT_TRANSLATE_NOOP("explorer", "History");
inline constexpr const char* kSearchTitle = QT_TRANSLATE_NOOP("explorer", "Search");
inline constexpr const char* kFavoritesTitle = QT_TRANSLATE_NOOP("explorer", "Favorites");
inline constexpr const char* kFolderTitle = QT_TRANSLATE_NOOP("explorer", "Folder");
inline constexpr const char* kResourceTitle = QT_TRANSLATE_NOOP("explorer", "Resource");
// The search page's first search: the keyword search of bare words.
inline constexpr const char* kWebSearch = QT_TRANSLATE_NOOP("explorer", "Web");
inline constexpr const char* kFolderNotFound = QT_TRANSLATE_NOOP("explorer", "Folder not found");

}  // namespace explorer
