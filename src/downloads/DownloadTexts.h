/*
 * Holds the fixed texts of the downloads code as source strings, each marked with
 * QT_TRANSLATE_NOOP in the "downloads" context so the translation tools collect them, while
 * downloadsText looks them up at run time in that same context. The %1 and %2 markers are filled
 * by QString::arg at the call sites, in order.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the downloads window, its list and its status pane.
namespace downloads {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or no translation is found and
// the source text is returned.
inline QString downloadsText(const char* source)
{
    return QCoreApplication::translate("downloads", source);
}

inline constexpr const char* kSeconds = QT_TRANSLATE_NOOP("downloads", "%1 s");
// kMinutes takes minutes then leftover seconds; kHours takes hours then leftover minutes.
inline constexpr const char* kMinutes = QT_TRANSLATE_NOOP("downloads", "%1 min %2 s");
inline constexpr const char* kHours = QT_TRANSLATE_NOOP("downloads", "%1 h %2 min");
inline constexpr const char* kOfTotal = QT_TRANSLATE_NOOP("downloads", "%1 of %2");
inline constexpr const char* kWaiting = QT_TRANSLATE_NOOP("downloads", "Waiting");
inline constexpr const char* kDone = QT_TRANSLATE_NOOP("downloads", "Done");
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("downloads", "Cancelled");
inline constexpr const char* kFailed = QT_TRANSLATE_NOOP("downloads", "Failed");
inline constexpr const char* kFailedBecause = QT_TRANSLATE_NOOP("downloads", "Failed: %1");
inline constexpr const char* kPercent = QT_TRANSLATE_NOOP("downloads", "%1 %");
inline constexpr const char* kDownloading = QT_TRANSLATE_NOOP("downloads", "Downloading");
inline constexpr const char* kPerSecond = QT_TRANSLATE_NOOP("downloads", "%1/s");
inline constexpr const char* kFileColumn = QT_TRANSLATE_NOOP("downloads", "File");
inline constexpr const char* kSizeColumn = QT_TRANSLATE_NOOP("downloads", "Size");
inline constexpr const char* kProgressColumn = QT_TRANSLATE_NOOP("downloads", "Progress");
inline constexpr const char* kSpeedColumn = QT_TRANSLATE_NOOP("downloads", "Speed");
inline constexpr const char* kTimeLeftColumn = QT_TRANSLATE_NOOP("downloads", "Time left");
inline constexpr const char* kStatusTip = QT_TRANSLATE_NOOP("downloads", "Downloads (click to show)");
inline constexpr const char* kOneDownload = QT_TRANSLATE_NOOP("downloads", "1 download");
// For two or more running downloads; exactly one uses kOneDownload.
inline constexpr const char* kSomeDownloads = QT_TRANSLATE_NOOP("downloads", "%1 downloads");
inline constexpr const char* kCancel = QT_TRANSLATE_NOOP("downloads", "&Cancel");
inline constexpr const char* kRetry = QT_TRANSLATE_NOOP("downloads", "&Retry");
inline constexpr const char* kOpen = QT_TRANSLATE_NOOP("downloads", "&Open");
inline constexpr const char* kShowInFolder = QT_TRANSLATE_NOOP("downloads", "Show in &Folder");
inline constexpr const char* kDownloadsTitle = QT_TRANSLATE_NOOP("downloads", "Downloads");
inline constexpr const char* kSavedIn = QT_TRANSLATE_NOOP("downloads", "Downloads are saved in %1");
inline constexpr const char* kAskedEachTime =
    QT_TRANSLATE_NOOP("downloads", "Paravel asks where to save each download (it starts in %1)");

}  // namespace downloads
