#pragma once

#include "settings/SettingsPaths.h"

#include <QString>

namespace language {

// Where a file that ships beside the program is read from ("urllist.htm", "search.htm",
// "resource.htm", "bitmaps/"): the folder of the language in force when it holds its own copy,
// else the program folder. The name may end in "/" for a folder.
QString sideFilePath(const QString& programDir, const QString& languageDir, const QString& name);
QString sideFilePath(const settings::SettingsPaths& paths, const QString& name);

}  // namespace language
