#include "language/LanguageCatalogs.h"

#include "language/LanguageSelection.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {

LanguageCatalogs::LanguageCatalogs() = default;

LanguageCatalogs::~LanguageCatalogs()
{
    for (const auto& t : installed_)
        QCoreApplication::removeTranslator(t.get());
}

bool LanguageCatalogs::load(const QString& programDir)
{
    LanguageSelection selection = LanguageSelection::forProgramDir(programDir);
    if (!selection.select() || !install(selection.catalogPath))
        return false;
    folder_ = selection.folderPath();
    name_ = selection.name;
    // The catalog says which language it holds; Qt's own texts follow in that language.
    const QString language = installed_.front()->language();
    if (!language.isEmpty()) {
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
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
