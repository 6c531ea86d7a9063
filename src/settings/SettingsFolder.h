#pragma once

#include <QString>

namespace settings {

// Where a copy of the program keeps its settings (Paravel.ini, its side files, and the folders
// its "./" paths name: groups, skins, saved images).
//
// A copy in a folder the user may write to (a portable folder, the build folder) keeps them
// beside its executable, so that the folder moves with its settings. An installed copy, whose
// folder belongs to the system, keeps them in $XDG_CONFIG_HOME/paravel/; the files installed
// beside its executable are the defaults a new user starts from, and are never written.
struct SettingsFolder {
    QString dir;  // ends in "/"
    bool besideProgram = true;

    // `configHome` is $XDG_CONFIG_HOME (or ~/.config): the per-user folder is its "paravel".
    static SettingsFolder choose(const QString& programDir, const QString& configHome);
    static SettingsFolder forThisUser(const QString& programDir);
};

// Whether this process may create and replace files in `dir` (its permissions, its owner, a
// read-only mount).
bool folderWritable(const QString& dir);

// A user's first start of an installed copy: the per-user folder is made (readable by the
// user alone) and the defaults beside the program are copied into it, the side files and the
// groups and skins folders. Runs only while the folder has no Paravel.ini yet, and never
// replaces a file that is there. False with `error` when the folder cannot be made.
bool seedSettingsFolder(const QString& programDir, const QString& settingsDir, QString* error = nullptr);

}  // namespace settings
