/*
 * Gathers the page views' fixed texts as constants and offers one function to translate them.
 * QT_TRANSLATE_NOOP only marks each string for the translation tools under the "page" context and
 * leaves it as written. pageText does the lookup when a text is shown, so both must use the same
 * context, "page".
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the page room: status words, captions and notes, in one place. Each is
// marked for the translation tools and translated where it is shown.
namespace page {

// n is passed to the translator for %n plural forms, as in kRefusedWindows; -1 means the text has
// no count.
inline QString pageText(const char* source, int n = -1)
{
    return QCoreApplication::translate("page", source, nullptr, n);
}

// %1 names who asks and %2 the first file; the question is meant to be answered yes or no.
inline constexpr const char* kAskAutomaticDownloads = QT_TRANSLATE_NOOP(
    "page", "%1 wants to download files without a click of yours (the first is \"%2\").\n\nAllow this site's "
            "automatic downloads until Paravel closes?");
// %1 names the refused download.
inline constexpr const char* kAutomaticDownloadRefused =
    QT_TRANSLATE_NOOP("page", "A download the page started by itself was refused: %1");
inline constexpr const char* kPageClosesProtected =
    QT_TRANSLATE_NOOP("page", "The page in this protected window wants to close it. Close the window?");
inline constexpr const char* kScriptError = QT_TRANSLATE_NOOP("page", "Script Error!");
inline constexpr const char* kSavingTo = QT_TRANSLATE_NOOP("page", "Saving to %1");  // %1 the file
// %3 takes kEncrypted or kNotEncrypted, already translated by the caller.
inline constexpr const char* kProperties = QT_TRANSLATE_NOOP("page", "Title: %1\nAddress: %2\nConnection: %3");
inline constexpr const char* kEncrypted = QT_TRANSLATE_NOOP("page", "encrypted (https)");
inline constexpr const char* kNotEncrypted = QT_TRANSLATE_NOOP("page", "not encrypted");
inline constexpr const char* kSaveAs = QT_TRANSLATE_NOOP("page", "Save As");
// These three filters are offered in this order, and the chosen index picks the save form: 0
// complete, 1 HTML only, 2 archive. Reordering them changes what gets saved.
inline constexpr const char* kSaveComplete = QT_TRANSLATE_NOOP("page", "Web Page, complete (*.htm *.html)");
inline constexpr const char* kSaveHtmlOnly = QT_TRANSLATE_NOOP("page", "Web Page, HTML only (*.htm *.html)");
inline constexpr const char* kSaveArchive = QT_TRANSLATE_NOOP("page", "Web Archive, single file (*.mht *.mhtml)");
inline constexpr const char* kSavedFile = QT_TRANSLATE_NOOP("page", "Saved %1");  // %1 the file
inline constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP("page", "Could not save %1");  // %1 the file
inline constexpr const char* kOpeningPage = QT_TRANSLATE_NOOP("page", "Opening page %1...");  // %1 the address
inline constexpr const char* kDone = QT_TRANSLATE_NOOP("page", "Done");
// The caption and the prompt of the refresh interval question.
inline constexpr const char* kRefreshFrequency = QT_TRANSLATE_NOOP("page", "Set Refresh Frequency");
inline constexpr const char* kRefreshEvery =
    QT_TRANSLATE_NOOP("page", "Refresh every (seconds):\nNote: Don't set too short refresh interval.");
inline constexpr const char* kAPage = QT_TRANSLATE_NOOP("page", "a page");
// %n windows, %1 the page's address.
inline constexpr const char* kRefusedWindows =
    QT_TRANSLATE_NOOP("page", "Refused %n window(s) that %1 opened without a click");

// The find bar.
inline constexpr const char* kFindInPage = QT_TRANSLATE_NOOP("page", "Find in page");
// Tooltips and labels of the find bar's buttons and field.
inline constexpr const char* kPreviousMatch = QT_TRANSLATE_NOOP("page", "Previous match (Shift+Enter)");
inline constexpr const char* kNextMatch = QT_TRANSLATE_NOOP("page", "Next match (Enter)");
inline constexpr const char* kCloseFind = QT_TRANSLATE_NOOP("page", "Close (Esc)");
inline constexpr const char* kFindLabel = QT_TRANSLATE_NOOP("page", "Find:");
inline constexpr const char* kNoMatches = QT_TRANSLATE_NOOP("page", "No matches");
// %1 the current match, %2 the number of matches.
inline constexpr const char* kMatchOf = QT_TRANSLATE_NOOP("page", "%1 of %2");
// Downloads the engine hands over (%1 the file).
inline constexpr const char* kSaveDownloadAs = QT_TRANSLATE_NOOP("page", "Save Download As");
inline constexpr const char* kDownloadCancelled = QT_TRANSLATE_NOOP("page", "Download of %1 cancelled");
inline constexpr const char* kDownloadingFile = QT_TRANSLATE_NOOP("page", "Downloading %1");
// %1 the file; %2 and %3 are filled by the download code.
inline constexpr const char* kDownloadingOfTotal = QT_TRANSLATE_NOOP("page", "Downloading %1: %2 of %3");
inline constexpr const char* kDownloadingSoFar = QT_TRANSLATE_NOOP("page", "Downloading %1: %2");
inline constexpr const char* kHandedTo = QT_TRANSLATE_NOOP("page", "Handed to %1: %2");
inline constexpr const char* kDownloadFailed = QT_TRANSLATE_NOOP("page", "Download of %1 failed: %2");
inline constexpr const char* kNotRenamed = QT_TRANSLATE_NOOP("page", "could not be renamed from %1");
inline constexpr const char* kCompleteNotRenamed =
    QT_TRANSLATE_NOOP("page", "Download of %1 is complete but could not be renamed from %2");
// %1 the file.
inline constexpr const char* kDownloaded = QT_TRANSLATE_NOOP("page", "Downloaded %1");

}  // namespace page
