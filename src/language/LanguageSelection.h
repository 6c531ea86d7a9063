#pragma once

#include <QLocale>
#include <QString>

namespace language {

// The language chosen in LTLanguage.ini beside the executable.
//
// The index file names the section to use under [Current] CurrentLang; each language's
// section gives its display name (Name), its folder under languages/ (Folder) and its
// catalog's file name without ".qm" (Dll). Without CurrentLang the user's own language picks
// the section. A language is used only when its section names all three.
struct LanguageSelection {
    QString indexFile;     // the settings folder's "LTLanguage.ini", else the program folder's
    QString languagesDir;  // the program folder + "languages/"
    QString name;          // Name of the chosen section
    QString folder;        // Folder of the chosen section
    QString catalogPath;   // after a successful select(): languagesDir + Folder + "/" + Dll + ".qm"

    static LanguageSelection forProgramDir(const QString& programDir);
    // An installed copy: the user's own index file when there is one, the catalogs beside
    // the program.
    static LanguageSelection forFolders(const QString& programDir, const QString& settingsDir);

    // Reads the index file. True when a language was found whole (catalogPath is then set);
    // false clears name, folder and catalogPath. A missing or unreadable index file, a tag
    // without a section and a section without one of the three keys all give false.
    bool select(const QLocale& userLocale = QLocale::system());

    // The chosen language's folder, ending in "/"; empty when none was selected.
    QString folderPath() const;
};

// The section tag of the user's own language: "CHINESE_T" for Chinese in its traditional
// script, "CHINESE" for the other Chinese, "SPANISH", "RUSSIAN", "GERMAN", else "ENGLISH".
QString tagOfLocale(const QLocale& locale);

}  // namespace language
