#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the options sheet; the controls' own labels are in its rows.
namespace options {

inline QString optionsText(const char* source)
{
    return QCoreApplication::translate("Options", source);
}

inline constexpr const char* kSheetTitle = QT_TRANSLATE_NOOP("Options", "Paravel Options");
inline constexpr const char* kSelectDownloadTool = QT_TRANSLATE_NOOP("Options", "Select Download Tool");
inline constexpr const char* kNoTool = QT_TRANSLATE_NOOP("Options", "None");
inline constexpr const char* kNewWindowsNote = QT_TRANSLATE_NOOP("Options", "New option will apply to new windows.");
inline constexpr const char* kDeleteTypedUrls = QT_TRANSLATE_NOOP("Options", "Delete Typed URLs");
inline constexpr const char* kDelete = QT_TRANSLATE_NOOP("Options", "Delete");
inline constexpr const char* kDeleteAll = QT_TRANSLATE_NOOP("Options", "Delete All");

}  // namespace options
