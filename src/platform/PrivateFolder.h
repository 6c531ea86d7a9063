#pragma once

#include <QString>

namespace platform {

// A folder of the program's own among the user's ($XDG_CONFIG_HOME/paravel, its data and
// cache folders): made, or kept, readable by the user alone. A folder of another user's is
// left as it is. False when it cannot be made.
bool makePrivateFolder(const QString& path);

}  // namespace platform
