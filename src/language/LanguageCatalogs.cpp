/*
 * Installs the chosen language's catalog and then Qt's catalogs for the language that catalog
 * declares. Each translator is kept here until the destructor removes it. folderInForce mirrors
 * the loaded folder process-wide, for code that holds no LanguageCatalogs.
 */
#include "language/LanguageCatalogs.h"

#include "language/LanguageSelection.h"
#include "language/SideFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {

LanguageCatalogs::LanguageCatalogs() = default;

namespace {

// The folder of the installed catalog's language: process-wide, as the catalog is.
QString& folderInForce()
{
    static QString folder;
    return folder;
}

}  // namespace

QString languageFolderInForce()
{
    return folderInForce();
}

LanguageCatalogs::~LanguageCatalogs()
{
    // Translators are removed from the application before the unique pointers destroy them.
    for (const auto& t : installed_)
        QCoreApplication::removeTranslator(t.get());
    // Cleared only when it still names this object's folder.
    if (!folder_.isEmpty() && folderInForce() == folder_)
        folderInForce().clear();
}

bool LanguageCatalogs::load(const QString& programDir, const QString& settingsDir)
{
    LanguageSelection selection = LanguageSelection::forFolders(programDir, settingsDir);
    if (!selection.select() || !install(selection.catalogPath))
        return false;
    folder_ = selection.folderPath();
    name_ = selection.name;
    folderInForce() = folder_;
    // The catalog says which language it holds; Qt's own texts follow in that language.
    const QString language = installed_.front()->language();
    if (!language.isEmpty()) {
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // A missing Qt catalog is ignored; the program's own texts stay translated.
        install(QStringLiteral("qt_") + language, qtDir);
        install(QStringLiteral("qtwebengine_") + language, qtDir);
    }
    return true;
}

bool LanguageCatalogs::install(const QString& file, const QString& dir)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, dir) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed_.push_back(std::move(translator));
    return true;
}

}  // namespace language
