#pragma once

#include <QString>

namespace language {

// Where a file that ships beside the program is read from ("urllist.htm", "search.htm",
// "resource.htm", "bitmaps/"): the folder of the language in force when it holds its own copy,
// else the program folder. The name may end in "/" for a folder.
QString sideFilePath(const QString& programDir, const QString& languageDir, const QString& name);
// The same with the language in force in this process (LanguageCatalogs), if any.
QString sideFilePath(const QString& programDir, const QString& name);

// The folder of the language whose catalog is installed in this process, ending in "/"; empty
// while the program's texts are English. Like the installed catalog, it holds for the whole run.
QString languageFolderInForce();

}  // namespace language
