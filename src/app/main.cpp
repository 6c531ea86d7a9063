// Paravel's entry point. The main window is not built yet: for now the program starts far
// enough to create and load its settings, and says what it did.

#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Paravel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.6.1"));
    QTextStream out(stdout);

    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--version"))) {
        out << settings::kVersionText << Qt::endl;
        return 0;
    }

    platform::Registry registry(platform::Registry::defaultPath());
    settings::SettingsStore store(QCoreApplication::applicationDirPath(), registry);
    switch (store.initialise()) {
    case settings::SettingsStore::InitResult::Created:
        out << "Created " << store.paths().ini << " with the default settings." << Qt::endl;
        break;
    case settings::SettingsStore::InitResult::NotCreated:
        out << "Could not create " << store.paths().ini << "; running with the default settings." << Qt::endl;
        break;
    case settings::SettingsStore::InitResult::Existing:
        out << "Read " << store.paths().ini << "." << Qt::endl;
        break;
    }
    store.loadAll();
    store.loadSecond();

    const settings::Settings& s = store.values();
    out << settings::kVersionText << ": settings loaded." << Qt::endl
        << "  start-up mode (goHome): " << s.goHome << ", one instance: " << (s.oneInstance ? "yes" : "no") << Qt::endl
        << "  bands: " << s.bands.size() << ", pop-up patterns: " << s.popups.size()
        << ", content-filter entries: " << s.urlFilter.size() << ", aliases: " << s.aliases.size()
        << ", quick searches: " << s.quickSearch.size() << ", proxy categories: " << s.proxies.size()
        << ", utilities: " << s.utilities.size() << Qt::endl
        << "  last visited pages: " << store.readLastVisit().size() << Qt::endl
        << "  registry: " << registry.filePath() << Qt::endl
        << "The main window is not part of this build yet; nothing more to show." << Qt::endl;
    return 0;
}
