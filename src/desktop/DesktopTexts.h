/*
 * Holds the desktop features' user-visible texts as untranslated source strings, each marked for
 * the "desktop" translation context. desktopText turns one into the current language where it is
 * used. The marking only lets the translation tools find the strings; the constants themselves
 * stay in English. So a constant must pass through desktopText before it is shown.
 */
#pragma once

#include <QCoreApplication>
#include <QtGlobal>

namespace desktop {

// Outside programs.
inline constexpr const char* kMailFailed = QT_TRANSLATE_NOOP("desktop", "Fail to run email client.");
inline constexpr const char* kAddressBookFailed = QT_TRANSLATE_NOOP("desktop", "Cannot load address book.");
// Shown as both tool tip and status tip of the Synchronize command, which never becomes enabled.
inline constexpr const char* kSyncTip = QT_TRANSLATE_NOOP(
    "desktop", "This desktop has no synchronisation manager: there are no offline pages to bring up to date.");
// Text of the disabled item placed in a drop-down when the desktop lists no program for it.
inline constexpr const char* kNoPrograms = QT_TRANSLATE_NOOP("desktop", "(none registered)");

// External utilities.
inline constexpr const char* kUtilityFailed = QT_TRANSLATE_NOOP("desktop", "Fail to run this external utility.");
inline constexpr const char* kManagerTitle = QT_TRANSLATE_NOOP("desktop", "External Utilities Manager");
inline constexpr const char* kName = QT_TRANSLATE_NOOP("desktop", "Name");
inline constexpr const char* kCommand = QT_TRANSLATE_NOOP("desktop", "Command");
inline constexpr const char* kAdd = QT_TRANSLATE_NOOP("desktop", "&Add...");
inline constexpr const char* kModify = QT_TRANSLATE_NOOP("desktop", "&Modify");
inline constexpr const char* kDelete = QT_TRANSLATE_NOOP("desktop", "&Delete");
inline constexpr const char* kUp = QT_TRANSLATE_NOOP("desktop", "Up");
inline constexpr const char* kDown = QT_TRANSLATE_NOOP("desktop", "Down");
inline constexpr const char* kBrowse = QT_TRANSLATE_NOOP("desktop", "...");
inline constexpr const char* kStartWith = QT_TRANSLATE_NOOP("desktop", "Start with Paravel");
inline constexpr const char* kCloseWith = QT_TRANSLATE_NOOP("desktop", "Close with Paravel");
inline constexpr const char* kChooseProgram = QT_TRANSLATE_NOOP("desktop", "Choose a Program");
// Qt file dialog filter syntax: groups are separated by ";;", each a label with its patterns in
// brackets. Both groups here match every file.
inline constexpr const char* kProgramFilter = QT_TRANSLATE_NOOP("desktop", "Programs (*);;All Files (*)");

// The default browser.
inline constexpr const char* kMakingDefault = QT_TRANSLATE_NOOP("desktop", "Making Paravel the default browser...");
inline constexpr const char* kRestoringDefault = QT_TRANSLATE_NOOP("desktop", "Putting the previous default browser back...");
inline constexpr const char* kNowDefault = QT_TRANSLATE_NOOP("desktop", "Paravel is now the default browser.");
inline constexpr const char* kNotMadeDefault =
    QT_TRANSLATE_NOOP("desktop", "Paravel could not be made the default browser: the desktop's tools refused.");
inline constexpr const char* kRestoredDefault = QT_TRANSLATE_NOOP("desktop", "The previous default browser is back.");
inline constexpr const char* kNotRestored =
    QT_TRANSLATE_NOOP("desktop", "No previous default browser was put back.");
inline constexpr const char* kDefaultBrowserQuestion = QT_TRANSLATE_NOOP(
    "desktop",
    "Do you want to set Paravel as the default Web Browser?\n\nYes, to set Paravel as default Browser. \nNo, to "
    "back to original setting.");

// Cleaning.
inline constexpr const char* kCleanAllQuestion =
    QT_TRANSLATE_NOOP("desktop", "Are you sure you want to clean all temporary internet files?");

inline QString desktopText(const char* source)
{
    // The context must match the one in each QT_TRANSLATE_NOOP above; otherwise the lookup finds
    // no translation and returns the source text unchanged.
    return QCoreApplication::translate("desktop", source);
}

}  // namespace desktop
