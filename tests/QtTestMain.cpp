// Test main for suites that need a QApplication (widgets, event loop).
#include "page/BlockedContent.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // Qt WebEngine asks for it
    page::BlockedContent::registerScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paravel"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
