/*
 * Holds the fixed texts of the history pane as untranslated source strings under the "history"
 * translation context. QT_TRANSLATE_NOOP only marks each one so that the translation tools collect
 * it. Each constant is a source text for historyText, which translates when it is called, so a
 * catalog installed later still applies.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the history: period and site names, the pane's menus and its messages.
namespace history {

// Looks the source text up in the "history" context of the installed translators. The context must
// match the one every constant below is marked with, or the English source comes back unchanged.
inline QString historyText(const char* source)
{
    return QCoreApplication::translate("history", source);
}

inline constexpr const char* kToday = QT_TRANSLATE_NOOP("history", "Today");
// Sunday first, as the periods number the weekdays.
inline constexpr const char* kWeekdays[7] = {
    QT_TRANSLATE_NOOP("history", "Sunday"),   QT_TRANSLATE_NOOP("history", "Monday"),
    QT_TRANSLATE_NOOP("history", "Tuesday"),  QT_TRANSLATE_NOOP("history", "Wednesday"),
    QT_TRANSLATE_NOOP("history", "Thursday"), QT_TRANSLATE_NOOP("history", "Friday"),
    QT_TRANSLATE_NOOP("history", "Saturday"),
};
inline constexpr const char* kLastWeek = QT_TRANSLATE_NOOP("history", "Last Week");
// The leading space is part of the translatable text itself.
inline constexpr const char* kWeeksAgo = QT_TRANSLATE_NOOP("history", " Weeks ago");
inline constexpr const char* kMyComputer = QT_TRANSLATE_NOOP("history", "My Computer");
inline constexpr const char* kPaneTitle = QT_TRANSLATE_NOOP("history", "History");
inline constexpr const char* kSearchHint = QT_TRANSLATE_NOOP("history", "Search history");

// The "HisFolder" and "HisURL" menus.
inline constexpr const char* kDelete = QT_TRANSLATE_NOOP("history", "&Delete");
inline constexpr const char* kAddToFavorites = QT_TRANSLATE_NOOP("history", "&Add to Favorites...");
inline constexpr const char* kProperties = QT_TRANSLATE_NOOP("history", "&Properties");
// Has four placeholders, filled by QString::arg from %1 upward: the address, the title, the last
// visit and the visit count.
inline constexpr const char* kPropertiesText =
    QT_TRANSLATE_NOOP("history", "URL: %1\nTitle: %2\nLast visit: %3\nVisit count: %4");

// The history file.
inline constexpr const char* kNotADatabase = QT_TRANSLATE_NOOP(
    "history", "The history file %1 could not be read (%2). It was moved to %3, and Paravel starts a new history.");
inline constexpr const char* kNewerSchema = QT_TRANSLATE_NOOP(
    "history",
    "The history file %1 was written by a newer Paravel (version %2). It was moved to %3, and Paravel starts a "
    "new history.");
// This text, kLocked and kHistoryOff name no new place for the file: in those cases no history is
// kept in the run.
inline constexpr const char* kNotMoved = QT_TRANSLATE_NOOP(
    "history", "The history file %1 could not be read (%2) and could not be moved aside; Paravel keeps no "
               "history in this run and leaves the file as it is.");
inline constexpr const char* kLocked = QT_TRANSLATE_NOOP(
    "history", "The history file %1 is in use by another program; Paravel keeps no history in this run and "
               "leaves the file as it is.");
inline constexpr const char* kDamagedInside = QT_TRANSLATE_NOOP(
    "history", "The history file %1 is damaged (%2). It was moved to %3, and Paravel starts a new history.");
inline constexpr const char* kHistoryOff = QT_TRANSLATE_NOOP(
    "history", "Paravel cannot write the history file %1 (%2) and keeps no history in this run.");

}  // namespace history
