#pragma once

#include <QString>

namespace settings {

// The program's identity as it shows in the about box and the registry.
extern const char* const kVersionText;  // "Paravel 3.6.1 (Build 056)"

// Where the files live. The program folder holds what was installed with the executable (its
// pictures, language catalogs and pages); the settings folder holds Paravel.ini and its side
// files, and is what a stored "./" path starts from. For a copy the user may write to they are
// one folder (see SettingsFolder).
struct SettingsPaths {
    QString programDir;   // ends in "/"
    QString settingsDir;  // ends in "/"
    QString ini;
    QString quickSearch;
    QString urlFilter;
    QString formData;
    QString bitmapsDir;  // ends in "/"

    static SettingsPaths forProgramDir(const QString& dir);  // both in one folder
    static SettingsPaths forFolders(const QString& programDir, const QString& settingsDir);
};

// A stored folder value as the program uses it: empty takes the default, a leading "./" (or
// ".\") stands for the settings folder, and a trailing "/" is added. An empty result stays
// empty (it means "no folder", not the root).
QString normalisePath(const QString& stored, const QString& def, const QString& settingsDir);

// The form a folder is stored in: below the settings folder it is written as "./…", so that
// a portable program folder can be moved or copied with its settings.
QString storedPath(const QString& path, const QString& settingsDir);

// The user's documents folder with a trailing "/", or "/" when there is none.
QString documentsFolder();

}  // namespace settings
