// Paravel's entry point: the application object does the rest.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "filter/BlockedContent.h"
#include "settings/SettingsPaths.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // --help and --version need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const app::CommandLine early = app::CommandLine::parse(args);
    if (early.action == app::CommandLine::Action::Help || early.action == app::CommandLine::Action::Version) {
        QTextStream out(stdout);
        out << (early.action == app::CommandLine::Action::Help ? app::usageText()
                                                               : QString::fromUtf8(settings::kVersionText) + '\n');
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // Qt WebEngine asks for it
    filter::BlockedContent::registerScheme();                       // before the application object
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paravel"));
    QApplication::setApplicationVersion(QStringLiteral("3.6.1"));
    QApplication::setQuitOnLastWindowClosed(true);

    app::Application application(app::Application::Places::forThisProcess());
    if (!application.start(app::CommandLine::parse(QApplication::arguments().mid(1), QDir::currentPath())))
        return application.exitCode();
    return QApplication::exec();
}
