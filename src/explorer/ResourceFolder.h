#pragma once

#include <QString>

namespace settings {
class SettingsStore;
}

namespace explorer {

// The folder the bar's page `name` ("search.htm", "resource.htm") comes from: the folder of
// the language in use when it brings its own, else the program's folder.
QString resourceFolder(const settings::SettingsStore& store, const QString& name);

// The address of the page `name` of `folder`, or about:blank when the folder has no such file.
QString resourcePage(const QString& folder, const QString& name);

}  // namespace explorer
