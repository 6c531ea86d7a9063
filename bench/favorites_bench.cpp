// The favorites menu over a large favorites folder: 5,000 shortcuts in 300 folders, every
// folder with a menu-order record. A full rebuild makes the Favorites menu, the Links bar and
// the Favorites bar (subfolders stay unfilled until they open); filling one folder of 200
// shortcuts is what its first opening costs.
//   scripts/bench.sh --benchmark_filter=Favorites

#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesMenus.h"
#include "favorites/MenuOrder.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LargeFavorites {
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    favorites::FavoritePlaces places{dir.filePath("Favorites"), registry};
    QMenu menu;
    QToolBar linksBar, favoritesBar;
    favorites::FavoritesMenus menus{places, &menu, &linksBar, &favoritesBar, [](int) {}};
    int shortcuts = 0;
    int folders = 0;

    // `count` shortcuts in `folder`, and its order record: every other item placed, in
    // reverse, the rest left to the sort.
    void fillFolder(const QString& folder, int count, const QStringList& subfolders)
    {
        QDir().mkpath(folder);
        ++folders;
        std::vector<favorites::OrderItem> order;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("Site number %1 with a longer title.url").arg(i);
            QFile f(folder + name);
            f.open(QIODevice::WriteOnly);
            f.write(QStringLiteral("[InternetShortcut]\r\nURL=http://site%1.example.com/page/%2.html\r\n")
                        .arg(shortcuts).arg(i).toUtf8());
            if (i % 10 == 0)
                f.write("[Paravel]\r\nMostFav=1\r\n");
            ++shortcuts;
            if (i % 2 == 0)
                order.insert(order.begin(), {name, false});
        }
        for (const QString& sub : subfolders)
            order.push_back({sub, true});
        places.writeOrderRecord(folder, favorites::writeMenuOrder(order));
    }

    LargeFavorites()
    {
        places.ensureExists();
        const QString root = places.root();
        QStringList top;
        for (int t = 0; t < 23; ++t)
            top << QStringLiteral("Topic %1").arg(t);
        top << QStringLiteral("Big");
        fillFolder(root, 30, top);
        fillFolder(root + "Links/", 20, {"L0", "L1"});
        fillFolder(root + "Links/L0/", 10, {});
        fillFolder(root + "Links/L1/", 10, {});
        fillFolder(root + "Big/", 200, {});
        // 23 topics of 12 subfolders: 300 folders in all with the five above.
        const int perFolder = (5000 - shortcuts) / (23 * 13);
        for (int t = 0; t < 23; ++t) {
            const QString topic = root + QStringLiteral("Topic %1/").arg(t);
            QStringList subs;
            for (int s = 0; s < 12; ++s)
                subs << QStringLiteral("Sub %1").arg(s);
            fillFolder(topic, perFolder, subs);
            for (int s = 0; s < 12; ++s)
                fillFolder(topic + subs[s] + "/", perFolder, {});
        }
        // The rest into the last folder, so that the tree holds exactly 5,000.
        fillFolder(root + "Topic 0/Sub 0/extra/", 5000 - shortcuts, {});
        for (int i = 0; i < 4; ++i)
            menu.addAction(QStringLiteral("fixed"));
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<LargeFavorites> largeTree;
LargeFavorites& tree()
{
    if (!largeTree)
        largeTree = std::make_unique<LargeFavorites>();
    return *largeTree;
}

const favorites::FavoritesMenus::Options kOptions{};

void Favorites_FullRebuild(benchmark::State& state)
{
    LargeFavorites& t = tree();
    for (auto _ : state) {
        t.menus.rebuild(kOptions);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the old menus go
        state.ResumeTiming();
    }
    state.counters["shortcuts"] = t.shortcuts;
    state.counters["folders"] = t.folders;
    state.counters["favoriteNumbers"] = t.menus.favoriteCount();
}
BENCHMARK(Favorites_FullRebuild)->Unit(benchmark::kMillisecond);

void Favorites_FillFolderOf200(benchmark::State& state)
{
    LargeFavorites& t = tree();
    for (auto _ : state) {
        state.PauseTiming();
        t.menus.rebuild(kOptions);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMenu* big = t.menus.menuOf(t.places.root() + "Big/");
        state.ResumeTiming();
        t.menus.ensureFilled(big);
        benchmark::DoNotOptimize(big->actions().size());
    }
}
BENCHMARK(Favorites_FillFolderOf200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    largeTree.reset();
    return 0;
}
