#pragma once

#include <QString>

namespace settings {
class SettingsStore;
}

namespace explorer {

// The folder the bar's pages "search.htm" and "resource.htm" come from. This is the one
// place that chooses it: today the program's folder; the folder of the language in use once
// a language can bring pages of its own.
QString resourceFolder(const settings::SettingsStore& store);

// The address of the page `name` of `folder`, or about:blank when the folder has no such file.
QString resourcePage(const QString& folder, const QString& name);

}  // namespace explorer
