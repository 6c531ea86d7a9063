#pragma once

#include <QString>

namespace platform {
class Registry;
}

namespace app {

// The /RegServer and /UnregServer switches: adds (or removes) the class and program ids under
// which `exe` serves the name-space handle. True when every key was written (removal always is).
bool registerServer(platform::Registry& registry, bool add, const QString& exe);

}  // namespace app
