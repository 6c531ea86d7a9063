#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace language {

struct LanguageSelection;

// The translation catalogs of the chosen language, installed in the application for the whole
// run: the program's own catalog and, when the system has it, Qt's catalog of the same
// language (the texts of the standard buttons and dialogs). Removed again when this object goes.
class LanguageCatalogs {
public:
    LanguageCatalogs();
    ~LanguageCatalogs();
    LanguageCatalogs(const LanguageCatalogs&) = delete;
    LanguageCatalogs& operator=(const LanguageCatalogs&) = delete;

    // Selects the language of LTLanguage.ini (the settings folder's, else the program
    // folder's) and installs its catalog from the program folder. True when the program's
    // texts now come from it; false (silently) leaves them English.
    bool load(const QString& programDir, const QString& settingsDir = {});

    // The folder of the language in force, ending in "/"; empty while the texts are English.
    // While this object lives, it is also languageFolderInForce() (SideFiles.h).
    const QString& folder() const { return folder_; }
    // Its display name (Name of its section); empty while the texts are English.
    const QString& name() const { return name_; }

private:
    bool install(const QString& file, const QString& dir = {});

    std::vector<std::unique_ptr<QTranslator>> installed_;
    QString folder_;
    QString name_;
};

}  // namespace language
