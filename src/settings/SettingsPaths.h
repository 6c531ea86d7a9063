#pragma once

#include <QString>

namespace settings {

// The program's identity as it shows in the about box and the registry.
extern const char* const kVersionText;  // "Paravel 3.6.1 (Build 056)"

// Where the settings files live: all of them beside the executable.
struct SettingsPaths {
    QString programDir;  // ends in "/"
    QString ini;
    QString quickSearch;
    QString urlFilter;
    QString formData;
    QString bitmapsDir;  // ends in "/"

    static SettingsPaths forProgramDir(const QString& dir);
};

// A stored folder value as the program uses it: empty takes the default, a leading "./" (or
// ".\") stands for the program folder, and a trailing "/" is added. An empty result stays
// empty (it means "no folder", not the root).
QString normalisePath(const QString& stored, const QString& def, const QString& programDir);

// The form a folder is stored in: below the program folder it is written as "./…", so that
// the program folder can be moved or copied with its settings.
QString storedPath(const QString& path, const QString& programDir);

// The user's documents folder with a trailing "/", or "/" when there is none.
QString documentsFolder();

}  // namespace settings
