// One update pass of the status bar's monitors with all of them on, on the user-interface
// thread, reading this machine's own /proc files and network interfaces. The CPU column is the
// time of the calling (user-interface) thread.
//   scripts/bench.sh --benchmark_filter=Status
//   "AllDue": the clock moves 21 s a pass, so every monitor looks again each time (the worst
//   pass); "Every1500ms": the timer's own pace, each monitor keeping its rate limit.
#include "chrome/MonitorPanes.h"
#include "frame/CMainFrame.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"

#include "ScriptedPrompter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void runPasses(benchmark::State& state, long long stepMs)
{
    QTemporaryDir dir;
    platform::Registry registry(dir.filePath("registry.json"));
    settings::SettingsStore store(dir.path() + QLatin1Char('/'), registry);
    store.initialise();
    store.loadAll();
    store.values().displayIP = store.values().displayMem = store.values().dispSpeed = true;
    ScriptedPrompter prompter;
    platform::Shell shell;
    platform::HandoverBlock handover(platform::HandoverBlock::fileIn(dir.path()));
    frame::CMainFrame frame(frame::CMainFrame::Services{store, prompter, shell, handover});
    frame.show();

    long long now = 0;
    chrome::StatusMonitors::Sources sources = chrome::MonitorPanes::systemSources();
    sources.nowMs = [&now] { return now; };
    auto* panes = new chrome::MonitorPanes(frame, store, sources);
    for (auto _ : state) {
        now += stepMs;
        panes->update();
    }
}

void Status_UpdatePassAllDue(benchmark::State& state) { runPasses(state, 21000); }
void Status_UpdatePassEvery1500ms(benchmark::State& state) { runPasses(state, 1500); }

}  // namespace

BENCHMARK(Status_UpdatePassAllDue)->Unit(benchmark::kMicrosecond);
BENCHMARK(Status_UpdatePassEvery1500ms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
