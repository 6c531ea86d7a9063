/*
 * Holds the fixed user-facing texts as untranslated source strings, plus one helper that
 * translates any of them under the "frame" context. The constants carry only the marker for the
 * translation tools; nothing is translated until a caller passes one to frameText. Texts with %1
 * expect the caller to fill in the argument after translating.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the main frame and its page windows: messages, questions and captions,
// in one place. Each is marked for the translation tools and translated where it is shown.
namespace frame {

// Translates in the "frame" context, the same one the markers use, so the tools' entries match; n
// picks a plural form when the text has one, and -1 means none.
inline QString frameText(const char* source, int n = -1)
{
    return QCoreApplication::translate("frame", source, nullptr, n);
}

inline constexpr const char* kExitQuestion = QT_TRANSLATE_NOOP("frame", "Do you really want to close all windows?");
inline constexpr const char* kPasswordIncorrect = QT_TRANSLATE_NOOP("frame", "Password is incorrect.");
inline constexpr const char* kProtectedMinimize =
    QT_TRANSLATE_NOOP("frame", "Can't minimizing or restoring window because some windows are in protected.");
// The text starts with a line break, so it reads as a second line under whatever the caller puts
// in front of it.
inline constexpr const char* kAddToPopupQuestion =
    QT_TRANSLATE_NOOP("frame", "\r\nAre you really want to add this URL to Popup Filter?");
inline constexpr const char* kInputPassword = QT_TRANSLATE_NOOP("frame", "Input Password");
inline constexpr const char* kInputStickyName = QT_TRANSLATE_NOOP("frame", "Input Sticky Name");
inline constexpr const char* kNoFavoriteFromPage =
    QT_TRANSLATE_NOOP("frame", "Adding a favorite from a page is not available yet.");
inline constexpr const char* kNoProxyFromPage = QT_TRANSLATE_NOOP("frame", "Adding a proxy from a page is not available yet.");
inline constexpr const char* kSettingsFolder = QT_TRANSLATE_NOOP("frame", "Settings are kept in %1");
inline constexpr const char* kSecureConnection = QT_TRANSLATE_NOOP("frame", "Secure connection (https)");
inline constexpr const char* kZoomPaneTip = QT_TRANSLATE_NOOP("frame", "Page zoom. Click to reset it");
inline constexpr const char* kPopupBlocked = QT_TRANSLATE_NOOP("frame", "Pop-up blocked: %1");
inline constexpr const char* kPopupBlockedNoAddress = QT_TRANSLATE_NOOP("frame", "Pop-up blocked");
inline constexpr const char* kPopupBlockedTip =
    QT_TRANSLATE_NOOP("frame", "The pop-up filter kept this window from opening:\n%1\nClick to open it this once.");
inline constexpr const char* kBlankTab = QT_TRANSLATE_NOOP("frame", "Blank");
inline constexpr const char* kGo = QT_TRANSLATE_NOOP("frame", "Go");
inline constexpr const char* kTabBar = QT_TRANSLATE_NOOP("frame", "Tab Bar");
inline constexpr const char* kExplorerBar = QT_TRANSLATE_NOOP("frame", "Explorer Bar");

}  // namespace frame
