/*
 * Locates the index file and the languages folder, then reads the chosen section of the index to
 * build the catalog path. When no tag is set, tagOfLocale names the section from the user's
 * locale.
 */
#include "language/LanguageSelection.h"

#include "platform/PrivateProfile.h"

#include <QFileInfo>

namespace language {

namespace {

// Every value of the index file is read with a buffer of this many characters.
constexpr size_t kValueBuffer = 256;

}  // namespace

LanguageSelection LanguageSelection::forProgramDir(const QString& programDir)
{
    const QString dir = programDir.endsWith('/') ? programDir : programDir + '/';
    LanguageSelection s;
    s.indexFile = dir + QStringLiteral("LTLanguage.ini");
    s.languagesDir = dir + QStringLiteral("languages/");
    return s;
}

LanguageSelection LanguageSelection::forFolders(const QString& programDir, const QString& settingsDir)
{
    LanguageSelection s = forProgramDir(programDir);
    if (!settingsDir.isEmpty()) {
        // The settings folder's index wins only when that file exists; otherwise the program
        // folder's index stays.
        const QString own = (settingsDir.endsWith('/') ? settingsDir : settingsDir + '/') + QStringLiteral("LTLanguage.ini");
        if (QFileInfo::exists(own))
            s.indexFile = own;
    }
    return s;
}

bool LanguageSelection::select(const QLocale& userLocale)
{
    const platform::PrivateProfile index(indexFile);
    auto read = [&index](const std::string& section, const char* key) {
        // A missing key reads as the empty default, which the checks below treat as absent.
        return QString::fromStdString(index.readString(section, key, "", kValueBuffer));
    };
    QString tag = read("Current", "CurrentLang");
    if (tag.isEmpty())
        tag = tagOfLocale(userLocale);
    const std::string section = tag.toStdString();
    name = read(section, "Name");
    folder = read(section, "Folder");
    const QString catalog = read(section, "Dll");
    // If any of the three keys is missing, the selection stays empty and the program's texts stay
    // English.
    if (name.isEmpty() || folder.isEmpty() || catalog.isEmpty()) {
        name.clear();
        folder.clear();
        catalogPath.clear();
        return false;
    }
    // For example, languagesDir "/opt/app/languages/", Folder "de" and Dll "german" give
    // "/opt/app/languages/de/german.qm".
    catalogPath = languagesDir + folder + '/' + catalog + QStringLiteral(".qm");
    return true;
}

QString LanguageSelection::folderPath() const
{
    // Returns empty while folder is empty, and a failed select leaves it empty.
    return folder.isEmpty() ? QString() : languagesDir + folder + '/';
}

QString tagOfLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese: {
        const auto territory = locale.territory();
        // Counts as traditional when the script is traditional, or when the territory is Taiwan,
        // Hong Kong or Macao whatever the script.
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 territory == QLocale::Taiwan || territory == QLocale::HongKong ||
                                 territory == QLocale::Macao;
        return QString::fromLatin1(traditional ? "CHINESE_T" : "CHINESE");
    }
    case QLocale::Spanish:
        return QStringLiteral("SPANISH");
    case QLocale::Russian:
        return QStringLiteral("RUSSIAN");
    case QLocale::German:
        return QStringLiteral("GERMAN");
    default:
        return QStringLiteral("ENGLISH");
    }
}

}  // namespace language
