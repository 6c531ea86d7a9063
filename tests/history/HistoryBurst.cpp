// Writes visits to the history file named on the command line as fast as it can, and prints
// how many are committed after each commit, until it is killed.
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    history::HistoryStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.isOpen())
        return 1;
    int committed = 0;
    QObject::connect(&store, &history::HistoryStore::changed, [&](const history::HistoryChanges& c) {
        committed += c.size();
        std::printf("%d\n", committed);
        std::fflush(stdout);
    });
    int next = 0;
    QTimer burst;
    QObject::connect(&burst, &QTimer::timeout, [&] {
        for (int i = 0; i < 50; ++i, ++next)
            store.record(QStringLiteral("http://site%1.test/page%2").arg(next % 97).arg(next), QStringLiteral("Page"));
    });
    burst.start(1);
    return app.exec();
}
