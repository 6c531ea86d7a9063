/*
 * Picks a side file from the language folder when that folder holds its own copy, else from the
 * program folder; the two-argument form takes the folder from LanguageCatalogs.
 */
#include "language/SideFiles.h"

#include "language/LanguageCatalogs.h"

#include <QFileInfo>

namespace language {

QString sideFilePath(const QString& programDir, const QString& languageDir, const QString& name)
{
    const QString program = programDir.isEmpty() || programDir.endsWith('/') ? programDir : programDir + '/';
    if (!languageDir.isEmpty() && QFileInfo::exists(languageDir + name))
        return languageDir + name;
    return program + name;
}

QString sideFilePath(const QString& programDir, const QString& name)
{
    return sideFilePath(programDir, languageFolderInForce(), name);
}

}  // namespace language
