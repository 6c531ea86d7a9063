#pragma once

#include <QString>

namespace platform {

// The user's private folder for the single-instance objects: $XDG_RUNTIME_DIR, else
// /tmp/paravel-<uid>, made with mode 0700. A folder that exists but belongs to another user or
// can be entered by others is refused (empty result): whoever made it could watch or steal
// what one copy of the program hands to the other.
QString privateRuntimeDir();

// True when `dir` is a folder of this user that no one else may enter.
bool isPrivateDir(const QString& dir);

}  // namespace platform
