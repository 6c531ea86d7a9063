// Resolving 100,000 typed texts against 10,000 aliases and 1,000 quick-search entries.
//   scripts/bench.sh --benchmark_filter=Address
#include "address/AddressResolver.h"

#include <benchmark/benchmark.h>

namespace {

// Alias keys run from alias0 to alias9999 and quick-search keys from q0 to q999; arg fills only
// %1, so each quick-search address keeps its %s.
settings::Settings tables()
{
    settings::Settings s;
    for (int i = 0; i < 10000; ++i)
        s.aliases[QStringLiteral("alias%1").arg(i)] = QStringLiteral("http://site%1.example.com/").arg(i);
    for (int i = 0; i < 1000; ++i)
        s.quickSearch[QStringLiteral("q%1").arg(i)] = QStringLiteral("http://search%1.example.com/?q=%s").arg(i);
    return s;
}

QStringList typedTexts()
{
    // A mix of what people type: aliases, quick searches, bare words, host names, full addresses.
    QStringList texts;
    for (int i = 0; i < 100000; ++i) {
        switch (i % 5) {
        // i % 12000 reaches past the 10,000 aliases, so about one alias text in six misses: i =
        // 10005 types alias10005, which tables() does not hold.
        case 0: texts << QStringLiteral("alias%1").arg(i % 12000); break;
        // Likewise q1000 to q1199 have no entry; i = 1001, for example, types q1001.
        case 1: texts << QStringLiteral("q%1 some search words").arg(i % 1200); break;
        case 2: texts << QStringLiteral("word%1").arg(i); break;
        case 3: texts << QStringLiteral("www.host%1.example.org").arg(i); break;
        default: texts << QStringLiteral("https://host%1.example.org/path/page.html").arg(i); break;
        }
    }
    return texts;
}

void Address_Resolve100k(benchmark::State& state)
{
    const settings::Settings s = tables();
    const QStringList texts = typedTexts();
    // The tables and texts are built before the loop, so only the resolving is timed.
    for (auto _ : state) {
        for (const QString& t : texts)
            benchmark::DoNotOptimize(address::resolveEnter(t, s, {}, true));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
    // Items divided by elapsed time and then inverted gives the time spent on one text.
    state.counters["ns_per_text"] = benchmark::Counter(static_cast<double>(state.iterations() * texts.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Address_Resolve100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
