#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the page tools, marked for the translation tools and translated where
// they are shown.
namespace tools {

inline QString toolText(const char* source)
{
    return QCoreApplication::translate("tools", source);
}

inline constexpr const char* kSavedTo = QT_TRANSLATE_NOOP("tools", "Saved to %1");  // %1 the folder
inline constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP("tools", "Could not save %1");  // %1 the file
inline constexpr const char* kQuickSave = QT_TRANSLATE_NOOP("tools", "Quick Save");
inline constexpr const char* kLinksList = QT_TRANSLATE_NOOP("tools", "Links List");
inline constexpr const char* kCollector = QT_TRANSLATE_NOOP("tools", "Simple Text Collector");
inline constexpr const char* kFormSaved = QT_TRANSLATE_NOOP("tools", "Form data are saved.");
inline constexpr const char* kNoMailProgram = QT_TRANSLATE_NOOP("tools", "This function need MAPI");
inline constexpr const char* kNoMailClient = QT_TRANSLATE_NOOP("tools", "mail client not found\n");

}  // namespace tools
