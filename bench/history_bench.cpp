// The history over a large store: 100,000 visited pages on 2,000 hosts over the last 90 days.
// Building the tree reads every period and site (a site's pages wait until it is expanded);
// expanding one site reads its pages; a recorded visit costs the user-interface thread the
// queueing of the visit and the tree's following of the commit (the writing itself runs on
// the store's own thread and is not counted).
//   scripts/bench.sh --benchmark_filter=History

#include "history/HistoryModel.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kVisits = 100000;
constexpr int kHosts = 2000;
constexpr int kDays = 90;

struct LargeHistory {
    QTemporaryDir dir;
    qint64 now = QDateTime(QDate(2026, 12, 9), QTime(18, 0)).toMSecsSinceEpoch();  // a Wednesday
    history::HistoryStore store{dir.filePath("History.db"), [this] { return now; }};

    LargeHistory()
    {
        std::mt19937 random(16);
        std::uniform_int_distribution<qint64> when(0, qint64(kDays) * 24 * 3600 * 1000);
        for (int i = 0; i < kVisits; ++i) {
            store.record(QStringLiteral("https://host%1.example/page/%2.html").arg(i % kHosts).arg(i),
                         QStringLiteral("Page %1").arg(i), now - when(random));
        }
        store.flush();
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<LargeHistory> large;

LargeHistory& history()
{
    if (!large)
        large = std::make_unique<LargeHistory>();
    return *large;
}

void History_BuildTree(benchmark::State& state)
{
    LargeHistory& h = history();
    int periods = 0, sites = 0;
    for (auto _ : state) {
        history::HistoryModel model(h.store);
        periods = model.rowCount();
        sites = 0;
        for (int p = 0; p < periods; ++p)
            sites += model.rowCount(model.index(p, 0));
    }
    state.counters["periods"] = periods;
    state.counters["siteNodes"] = sites;
}
BENCHMARK(History_BuildTree)->Unit(benchmark::kMillisecond);

// Each round expands the next site node of "Last Week" not expanded yet; the tree is read
// again (untimed) only when every one of them was.
void History_ExpandSite(benchmark::State& state)
{
    LargeHistory& h = history();
    history::HistoryModel model(h.store);
    int next = 0;
    qint64 pages = 0;
    for (auto _ : state) {
        QModelIndex week = model.find(-8);
        if (next >= model.rowCount(week)) {
            state.PauseTiming();
            model.reload();
            week = model.find(-8);
            next = 0;
            state.ResumeTiming();
        }
        const QModelIndex site = model.index(next++, 0, week);
        model.fetchMore(site);
        pages += model.rowCount(site);
    }
    state.counters["pagesPerSite"] = double(pages) / double(state.iterations());
}
BENCHMARK(History_ExpandSite)->Unit(benchmark::kMillisecond);

// What the user waits for at each keystroke: the History pane's search and the address box's
// completions, typed a character at a time (each round types the whole word).
template <class Lookup>
void typeWord(benchmark::State& state, Lookup lookup)
{
    const QString word = QStringLiteral("host17.example/page/9");
    size_t found = 0;
    for (auto _ : state) {
        for (int n = 1; n <= word.size(); ++n)
            found += lookup(word.left(n));
    }
    state.counters["keystroke"] = benchmark::Counter(double(state.iterations()) * double(word.size()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(found);
}

void History_SearchAsTyped(benchmark::State& state)
{
    LargeHistory& h = history();
    typeWord(state, [&](const QString& text) { return h.store.search(text, 300).size(); });
}
BENCHMARK(History_SearchAsTyped)->Unit(benchmark::kMillisecond);

void History_CompleteAsTyped(benchmark::State& state)
{
    LargeHistory& h = history();
    typeWord(state, [&](const QString& text) { return size_t(h.store.completions(text, 12).size()); });
}
BENCHMARK(History_CompleteAsTyped)->Unit(benchmark::kMillisecond);

// Batches of 100 visits, each to a new page of a known host: the user-interface thread queues
// them, then applies their commit to the tree.
void History_RecordVisit(benchmark::State& state)
{
    LargeHistory& h = history();
    history::HistoryModel model(h.store);
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i, ++next)
            h.store.record(QStringLiteral("https://host%1.example/new/%2.html").arg(next % kHosts).arg(next),
                           QStringLiteral("New %1").arg(next), h.now);
        state.PauseTiming();
        h.store.flush();  // the writer's time
        state.ResumeTiming();
        QCoreApplication::processEvents();  // the tree follows the commit
    }
    state.counters["perVisit"] = benchmark::Counter(double(state.iterations()) * 100,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(History_RecordVisit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    large.reset();
    return 0;
}
