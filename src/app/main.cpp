// Paravel's entry point: the application object does the rest.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "page/BlockedContent.h"
#include "platform/GraphicsProbe.h"
#include "settings/SettingsPaths.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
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

    // The page views compose their pictures through OpenGL. Where OpenGL only runs on the
    // processor, Qt Quick's software renderer does that in a fraction of the time and memory
    // (and draws nothing for views that are not on the screen). Where the engine was told to
    // draw without the graphics processor, nothing uses OpenGL, and the display connection
    // loads no OpenGL driver (a software one alone is some 30 MB). A renderer the user chose
    // in the environment stands.
    const bool rendererChosen =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    const bool noOpenGl =
        !rendererChosen && platform::engineDrawsInSoftware(args, qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"));
    const bool holdOpenGl = noOpenGl && qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION");
    if (holdOpenGl)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!noOpenGl)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // Qt WebEngine asks for it
    page::BlockedContent::registerScheme();                           // before the application object
    // Qt WebEngine describes its set-up on every start, some twenty lines in the user's terminal;
    // QT_LOGGING_RULES=qt.webenginecontext.info=true brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QApplication qapp(argc, argv);
    if (holdOpenGl)
        qunsetenv("QT_XCB_GL_INTEGRATION");  // the programs Paravel starts keep their OpenGL
    QApplication::setApplicationName(QStringLiteral("Paravel"));
    QApplication::setApplicationVersion(QStringLiteral("3.6.1"));
    QApplication::setQuitOnLastWindowClosed(true);

    if (noOpenGl || (!rendererChosen && platform::isSoftwareRenderer(platform::openGlRenderer())))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    app::Application application(app::Application::Places::forThisProcess());
    if (!application.start(app::CommandLine::parse(QApplication::arguments().mid(1), QDir::currentPath())))
        return application.exitCode();
    return QApplication::exec();
}
