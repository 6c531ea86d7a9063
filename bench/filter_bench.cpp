// The pop-up list and the content filter with 50,000 exact entries and 5,000 star patterns
// each, against 1,000,000 generated request addresses: compile time, and the median and 99th
// percentile of one decision, for the index and for the plain reference matcher beside it.
//   scripts/bench.sh --benchmark_filter=Filter
#include "filter/AddressLists.h"

#include "filter/ReferenceMatchers.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

// Entries hold the 50,000 exact addresses first and then the 5,000 star patterns, an order the
// address generator relies on when it picks listed ones by an index below 50,000; qentries is the
// same list as QStrings for compile.
struct Lists {
    std::vector<std::string> entries;
    QStringList qentries;
    std::vector<std::string> addresses;
};

const Lists& lists()
{
    // Built once, on the first call, with a fixed seed, so every run and every benchmark sees the
    // same lists.
    static const Lists l = [] {
        Lists l;
        std::mt19937 rng(7);
        // Each call draws n letters from the shared generator, so the order of the calls fixes
        // every word.
        auto word = [&](int n) {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += char('a' + rng() % 26);
            return s;
        };
        for (int i = 0; i < 50000; ++i)
            l.entries.push_back("http://" + word(8) + ".example.com/" + word(6) + "/" + word(5) + ".gif");
        for (int i = 0; i < 5000; ++i) {
            // The four pattern shapes take turns, 1,250 of each.
            switch (i % 4) {
            case 0: l.entries.push_back("*" + word(7) + "*"); break;
            case 1: l.entries.push_back("http://" + word(6) + ".*"); break;
            case 2: l.entries.push_back("*/" + word(6) + "/*.js"); break;
            default: l.entries.push_back("http://*." + word(7) + ".net/*"); break;
            }
        }
        for (const auto& e : l.entries)
            l.qentries << QString::fromStdString(e);
        for (int i = 0; i < 1000000; ++i) {
            // One address in 50, 20,000 in all, is copied from an exact entry; the others carry
            // their own index in the path, so no two of them are alike.
            if (i % 50 == 0)
                l.addresses.push_back(l.entries[rng() % 50000]);  // some listed ones
            else
                l.addresses.push_back("https://" + word(9) + ".example.org/" + word(7) + "/" + word(10) +
                                      "/image" + std::to_string(i) + ".png?id=" + word(12));
        }
        return l;
    }();
    return l;
}

// Times each decision on its own with steady_clock, so every sample includes the cost of two clock
// reads, and pools the samples of all iterations into one sorted list; with 2,000 samples the
// median is element 1,000 and the 99th percentile element 1,980. hits keeps the results in use and
// counts over all iterations.
template <typename Decide>
void timeDecisions(benchmark::State& state, size_t count, Decide decide)
{
    const auto& addresses = lists().addresses;
    std::vector<double> ns;
    ns.reserve(count);
    size_t hits = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            hits += decide(addresses[i]);
            const auto t1 = std::chrono::steady_clock::now();
            ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        }
    }
    std::sort(ns.begin(), ns.end());
    state.counters["median_ns"] = ns[ns.size() / 2];
    state.counters["p99_ns"] = ns[ns.size() * 99 / 100];
    state.counters["hits"] = static_cast<double>(hits);
}

void Filter_CompilePopupList(benchmark::State& state)
{
    lists();  // the generated lists are made once, outside the timing
    for (auto _ : state) {
        filter::PopupMatcher m;
        m.compile(lists().qentries);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(Filter_CompilePopupList)->Unit(benchmark::kMillisecond)->Iterations(3);

void Filter_CompileContentList(benchmark::State& state)
{
    for (auto _ : state) {
        filter::ContentMatcher m;
        m.compile(lists().qentries);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(Filter_CompileContentList)->Unit(benchmark::kMillisecond)->Iterations(3);

void Filter_PopupDecision(benchmark::State& state)
{
    filter::PopupMatcher m;
    m.compile(lists().qentries);
    // Compiling happens before the timed loop, so only the million decisions are counted.
    timeDecisions(state, lists().addresses.size(), [&](const std::string& a) { return m.listed(std::string_view(a)); });
}
BENCHMARK(Filter_PopupDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

void Filter_ContentDecision(benchmark::State& state)
{
    filter::ContentMatcher m;
    m.compile(lists().qentries);
    timeDecisions(state, lists().addresses.size(), [&](const std::string& a) {
        // The address is lowered inside the timed call, so lowering counts as part of each
        // decision.
        return m.filtered(std::string_view(filter::ContentMatcher::lowered(a)));
    });
}
BENCHMARK(Filter_ContentDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

// The plain rules, one pattern after the other (exact entries by hash, as the lists do): a
// sample of 2,000 addresses is enough to see the ratio.
void Filter_ReferencePopupDecision(benchmark::State& state)
{
    std::vector<std::string> stars;
    std::unordered_set<std::string> exact;
    for (const auto& e : lists().entries)
        (e.find('*') == std::string::npos ? (void)exact.insert(e) : stars.push_back(e));
    timeDecisions(state, 2000, [&](const std::string& a) { return exact.count(a) || reference::popupListed(stars, a); });
}
BENCHMARK(Filter_ReferencePopupDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

void Filter_ReferenceContentDecision(benchmark::State& state)
{
    std::vector<std::string> stars;
    std::unordered_set<std::string> exact;
    for (const auto& e : lists().entries)
        (e.find('*') == std::string::npos ? (void)exact.insert(e) : stars.push_back(e));
    timeDecisions(state, 2000, [&](const std::string& a) {
        // The exact lookup uses the lowered address, as the content decision above does.
        return exact.count(reference::lower(a)) || reference::contentFiltered(stars, a);
    });
}
BENCHMARK(Filter_ReferenceContentDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
