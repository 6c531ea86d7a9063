#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the page room: status words, captions and notes, in one place. Each is
// marked for the translation tools and translated where it is shown.
namespace page {

inline QString pageText(const char* source, int n = -1)
{
    return QCoreApplication::translate("page", source, nullptr, n);
}

inline constexpr const char* kScriptError = QT_TRANSLATE_NOOP("page", "Script Error!");
inline constexpr const char* kSavingTo = QT_TRANSLATE_NOOP("page", "Saving to %1");  // %1 the file
inline constexpr const char* kProperties = QT_TRANSLATE_NOOP("page", "Title: %1\nAddress: %2\nConnection: %3");
inline constexpr const char* kEncrypted = QT_TRANSLATE_NOOP("page", "encrypted (https)");
inline constexpr const char* kNotEncrypted = QT_TRANSLATE_NOOP("page", "not encrypted");
inline constexpr const char* kSaveAs = QT_TRANSLATE_NOOP("page", "Save As");
inline constexpr const char* kSaveComplete = QT_TRANSLATE_NOOP("page", "Web Page, complete (*.htm *.html)");
inline constexpr const char* kSaveHtmlOnly = QT_TRANSLATE_NOOP("page", "Web Page, HTML only (*.htm *.html)");
inline constexpr const char* kSaveArchive = QT_TRANSLATE_NOOP("page", "Web Archive, single file (*.mht *.mhtml)");
inline constexpr const char* kSavedFile = QT_TRANSLATE_NOOP("page", "Saved %1");  // %1 the file
inline constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP("page", "Could not save %1");  // %1 the file
inline constexpr const char* kOpeningPage = QT_TRANSLATE_NOOP("page", "Opening page %1...");  // %1 the address
inline constexpr const char* kDone = QT_TRANSLATE_NOOP("page", "Done");
inline constexpr const char* kRefreshFrequency = QT_TRANSLATE_NOOP("page", "Set Refresh Frequency");
inline constexpr const char* kRefreshEvery =
    QT_TRANSLATE_NOOP("page", "Refresh every (seconds):\nNote: Don't set too short refresh interval.");
inline constexpr const char* kAPage = QT_TRANSLATE_NOOP("page", "a page");
// %n windows, %1 the page's address.
inline constexpr const char* kRefusedWindows =
    QT_TRANSLATE_NOOP("page", "Refused %n window(s) that %1 opened without a click");

}  // namespace page
