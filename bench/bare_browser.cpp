// A bare Qt WebEngine program, the yardstick of the start-up benchmark: one window holding one
// view per address given on the command line, laid out in a grid so that every view is on the
// screen and renders. Nothing else: no settings, no bars, no filters.
//   bare_browser http://127.0.0.1:8000/p0.html http://127.0.0.1:8000/p1.html ...
#include <QApplication>
#include <QGridLayout>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

#include <cmath>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList addresses = app.arguments().mid(1);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(addresses.size()))));
    for (int i = 0; i < addresses.size(); ++i) {
        auto* view = new QWebEngineView(&window);
        grid->addWidget(view, i / columns, i % columns);
        view->load(QUrl(addresses[i]));
    }
    window.resize(1200, 900);
    window.show();
    return app.exec();
}
