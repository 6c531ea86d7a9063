#include "language/SideFiles.h"

#include <QFileInfo>

namespace language {

QString sideFilePath(const QString& programDir, const QString& languageDir, const QString& name)
{
    if (!languageDir.isEmpty() && QFileInfo::exists(languageDir + name))
        return languageDir + name;
    return programDir + name;
}

QString sideFilePath(const settings::SettingsPaths& paths, const QString& name)
{
    return sideFilePath(paths.programDir, paths.languageDir, name);
}

}  // namespace language
