#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the settings store: what it tells the user about its files.
namespace settings {

inline QString settingsText(const char* source)
{
    return QCoreApplication::translate("settings", source);
}

inline constexpr const char* kCannotRead =
    QT_TRANSLATE_NOOP("settings", "Paravel could not read the settings file %1 (%2). It goes on with the default "
                                  "settings and will not write over that file.");
inline constexpr const char* kCannotSave =
    QT_TRANSLATE_NOOP("settings", "Paravel could not save the settings file %1 (%2). The file is as it was before; "
                                  "the changes since are not saved.");

}  // namespace settings
