// Loading and saving a large Paravel.ini: 2,000 pop-ups, 2,000 aliases, 5,000 content-filter
// entries, 10 proxy categories of 200 proxies and 100 utilities.
//   scripts/bench.sh --benchmark_filter=Settings

#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Members are built in the order declared: the folder first, then the registry file inside it,
// then the store over both.
struct LargeStore {
    QTemporaryDir dir;
    platform::Registry registry{dir.filePath("registry.json")};
    settings::SettingsStore store{dir.path(), registry};

    // `scale` times the lists below.
    explicit LargeStore(int scale = 1)
    {
        // The store is loaded before its values are filled, and saveAll at the end writes the
        // large lists to the file the benchmarks read.
        store.initialise();
        store.loadAll();
        store.loadSecond();
        settings::Settings& v = store.values();
        for (int i = 0; i < 2000 * scale; ++i) {
            v.popups << QString("http://popup%1.example.com/ads/*/window.html").arg(i);
            v.aliases[QString("alias%1").arg(i)] = QString("http://site%1.example.com/start/page.html").arg(i);
        }
        for (int i = 0; i < 5000 * scale; ++i)
            v.urlFilter << QString("http://ads%1.example.net/banner/*.gif").arg(i);
        // Each category holds 200 proxies whatever the scale; scale 100 makes 1,000 categories and
        // 200,000 proxies.
        for (int c = 0; c < 10 * scale; ++c) {
            settings::ProxyCategory cat;
            cat.name = QString("Category %1").arg(c);
            for (int p = 0; p < 200; ++p)
                cat.proxies.push_back({QString("Proxy %1-%2").arg(c).arg(p), QString("10.%1.%2.1:8080").arg(c).arg(p), 3});
            // Inserted at the front, so the categories end up in reverse order, Category 9 first
            // at scale 1.
            v.proxies.insert(v.proxies.begin(), cat);
        }
        for (int i = 0; i < 100 * scale; ++i)
            v.utilities.push_back({QString("Tool %1").arg(i), QString("\"/usr/bin/tool%1\" --flag").arg(i), i % 3 == 0,
                                   false, 0});
        store.saveAll();
    }
};

LargeStore& large()
{
    // Shared by the load and save benchmarks; built on first use, outside their timed loops.
    static LargeStore s;
    return s;
}

void Settings_LoadLarge(benchmark::State& state)
{
    LargeStore& s = large();
    for (auto _ : state) {
        // The file is the same in every round here; Settings_LoadScaled below changes its time
        // before each load.
        s.store.loadAll();
        s.store.loadSecond();
        benchmark::DoNotOptimize(s.store.values().popups.size());
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(s.store.paths().ini).size());
}
// Ten repetitions, reported as their aggregates alone.
BENCHMARK(Settings_LoadLarge)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void Settings_SaveLarge(benchmark::State& state)
{
    LargeStore& s = large();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.store.saveAll());
}
BENCHMARK(Settings_SaveLarge)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

// The same lists 1, 10 and 100 times over (about 0.35, 3.5 and 38 MB), read from a file that
// changed since it was last parsed (as at start-up): the time to load grows as the file does.
void Settings_LoadScaled(benchmark::State& state)
{
    // A store of its own for each scale, made and saved before the timed loop.
    LargeStore s(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(s.store.paths().ini);
        file.open(QIODevice::ReadWrite);
        // The time depends on the iteration count, so the file gets a different modification time
        // in each round and each load meets a changed file.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-state.iterations()), QFileDevice::FileModificationTime);
        file.close();
        state.ResumeTiming();
        s.store.loadAll();
        s.store.loadSecond();
        benchmark::DoNotOptimize(s.store.values().popups.size());
    }
    // Megabytes here are 1,000,000 bytes.
    state.counters["MB"] = double(QFileInfo(s.store.paths().ini).size()) / 1e6;
}
BENCHMARK(Settings_LoadScaled)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
