#pragma once

#include "platform/PrivateProfile.h"
#include "settings/FileProblems.h"
#include "settings/KeyTable.h"
#include "settings/SettingsPaths.h"

#include <functional>

namespace settings {

// Everything a full save needs, copied so that it can be written on another thread while
// the user-interface thread goes on changing the live settings.
struct SaveJob {
    Settings values;
    SettingsPaths paths;
    bool listsLoaded = false;  // the second load ran: the pop-up, alias and filter lists are real
};

// Writes one key row from the settings.
void writeKey(const KeyDef& def, const Settings& values, const QString& settingsDir, platform::PrivateProfile& ini);

// The full save: every key the full save owns and the lists, into Paravel.ini in one write
// (together with whatever `more` adds to the same write) and the URL filter into its side
// file. Lists that were never loaded are left alone in the files, so that a save made
// before the second load cannot wipe them. False when a file could not be written; each file
// written or refused is told to `problems` (when given).
bool writeAll(const SaveJob& job, const std::function<void(platform::PrivateProfile&)>& more = {},
              FileProblems* problems = nullptr);

// One edit of a settings file (PrivateProfile::edit) whose failure is told to `problems`.
bool editFile(const QString& path, const std::function<void(platform::PrivateProfile&)>& change,
              FileProblems* problems);

}  // namespace settings
