#include "settings/SettingsPaths.h"

#include <QStandardPaths>

namespace settings {

const char* const kVersionText = "Paravel 3.6.1 (Build 056)";

SettingsPaths SettingsPaths::forProgramDir(const QString& dir)
{
    SettingsPaths p;
    p.programDir = dir.endsWith('/') ? dir : dir + '/';
    p.ini = p.programDir + QStringLiteral("Paravel.ini");
    p.quickSearch = p.programDir + QStringLiteral("LTQuickSearch.ini");
    p.urlFilter = p.programDir + QStringLiteral("LTUrlFilter.ini");
    p.formData = p.programDir + QStringLiteral("LTFormData.ini");
    p.bitmapsDir = p.programDir + QStringLiteral("bitmaps/");
    return p;
}

QString normalisePath(const QString& stored, const QString& def, const QString& programDir)
{
    QString p = stored.isEmpty() ? def : stored;
    if (p.isEmpty())
        return p;
    if (p.startsWith(QLatin1String("./")) || p.startsWith(QLatin1String(".\\")))
        p = programDir + p.mid(2);
    if (!p.endsWith('/'))
        p += '/';
    return p;
}

QString storedPath(const QString& path, const QString& programDir)
{
    if (!programDir.isEmpty() && path.startsWith(programDir))
        return QStringLiteral("./") + path.mid(programDir.size());
    return path;
}

QString documentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return QStringLiteral("/");
    return docs.endsWith('/') ? docs : docs + '/';
}

}  // namespace settings
