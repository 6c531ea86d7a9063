/*
 * Builds the full paths of the settings files from a program folder and a settings folder, and
 * converts folder values between their stored form and their used form. normalisePath() turns a
 * leading "./" into the settings folder. storedPath() turns a folder below the settings folder
 * back into "./…", so for such folders the two round-trip.
 */
#include "settings/SettingsPaths.h"

#include <QStandardPaths>

namespace settings {

const char* const kVersionText = "Paravel 3.6.1 (Build 056)";

SettingsPaths SettingsPaths::forProgramDir(const QString& dir)
{
    return forFolders(dir, dir);
}

SettingsPaths SettingsPaths::forFolders(const QString& programDir, const QString& settingsDir)
{
    SettingsPaths p;
    // Both folders get a trailing slash here so that the file names below can simply be appended.
    p.programDir = programDir.endsWith('/') ? programDir : programDir + '/';
    p.settingsDir = settingsDir.endsWith('/') ? settingsDir : settingsDir + '/';
    p.ini = p.settingsDir + QStringLiteral("Paravel.ini");
    p.quickSearch = p.settingsDir + QStringLiteral("LTQuickSearch.ini");
    p.urlFilter = p.settingsDir + QStringLiteral("LTUrlFilter.ini");
    p.formData = p.settingsDir + QStringLiteral("LTFormData.ini");
    // Pictures belong to the installed files, so their folder hangs off the program folder, not
    // the settings folder.
    p.bitmapsDir = p.programDir + QStringLiteral("bitmaps/");
    return p;
}

QString normalisePath(const QString& stored, const QString& def, const QString& settingsDir)
{
    QString p = stored.isEmpty() ? def : stored;
    if (p.isEmpty())
        return p;
    // With settingsDir "/home/u/.config/paravel/", "./groups" or ".\groups" becomes
    // "/home/u/.config/paravel/groups/". Only the leading two characters are rewritten.
    if (p.startsWith(QLatin1String("./")) || p.startsWith(QLatin1String(".\\")))
        p = settingsDir + p.mid(2);
    if (!p.endsWith('/'))
        p += '/';
    return p;
}

QString storedPath(const QString& path, const QString& settingsDir)
{
    // This is a plain prefix test on the string: with settingsDir "/s/", "/s/groups/" is stored as
    // "./groups/", and "/s/" itself as "./". Any other path is stored unchanged.
    if (!settingsDir.isEmpty() && path.startsWith(settingsDir))
        return QStringLiteral("./") + path.mid(settingsDir.size());
    return path;
}

QString documentsFolder()
{
    // Qt returns an empty string when it knows no documents location.
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return QStringLiteral("/");
    return docs.endsWith('/') ? docs : docs + '/';
}

}  // namespace settings
