// Opening a group of 30 local pages through the pending-open list with the real engine: the
// time until all 30 have finished loading, and the memory (PSS) of the whole process tree.
//   scripts/bench.sh --benchmark_filter=Pages
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/WebEngineBrowser.h"
#include "platform/Shell.h"
#include "platform/instance/HandoverBlock.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include "e2e/TestServer.h"

#include "EventLoopWait.h"
#include "ProcessTree.h"

#include <QColor>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineProfile>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

// Answers every question at once with no dialog: yes to a yes-or-no question, nothing to requests
// for text, numbers, passwords, files or colours, and false where a dialog or printing would run,
// so no prompt can block the event loop during a run.
struct SilentPrompter : ui::Prompter {
    bool askYesNo(const QString&) override { return true; }
    void inform(const QString&) override {}
    std::optional<QString> askPassword(const QString&) override { return std::nullopt; }
    std::optional<QString> askText(const QString&, const QString&) override { return std::nullopt; }
    std::optional<int> askNumber(const QString&, const QString&, int, int, int) override { return std::nullopt; }
    std::optional<ProtectInput> askProtectPassword(const QString&, bool) override { return std::nullopt; }
    ui::PageAnswer askForPage(QWidget*, const ui::PageQuestion&) override { return {}; }
    void showForPage(QWidget*, const ui::PageQuestion&, std::function<void(bool)>) override {}
    bool runDialog(QDialog&) override { return false; }
    std::optional<QString> askSaveFile(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> askOpenFile(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QColor> askColor(const QColor&) override { return std::nullopt; }
    bool askPageSetup(QPrinter&) override { return false; }
    bool askPrint(QPrinter&) override { return false; }
    void showPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}
};

void Pages_OpenGroupOf30(benchmark::State& state)
{
    // The server and its 30 pages are made once, outside the loop; each page is a title, a heading
    // and one short paragraph.
    TestServer server;
    QStringList group;
    for (int i = 0; i < 30; ++i) {
        const QString path = QStringLiteral("/p%1.html").arg(i);
        server.page(path, QStringLiteral("<html><head><title>Page %1</title></head><body><h1>Page %1</h1>"
                                         "<p>Some text for the page to lay out.</p></body></html>")
                              .arg(i)
                              .toUtf8());
        group << server.url(path);
    }
    for (auto _ : state) {
        // Each iteration starts from its own empty folder, registry and settings, loaded in the
        // order initialise, loadAll, loadSecond before the frame that uses them is made.
        QTemporaryDir dir;
        platform::Registry registry(dir.filePath("registry.json"));
        settings::SettingsStore store(dir.path(), registry);
        store.initialise();
        store.loadAll();
        store.loadSecond();
        SilentPrompter prompter;
        platform::Shell shell;
        platform::HandoverBlock handover(platform::HandoverBlock::fileIn(dir.path()));
        auto frame = std::make_unique<frame::CMainFrame>(frame::CMainFrame::Services{store, prompter, shell, handover});
        // Parented to the frame, so it goes when frame.reset() runs; every browser the list
        // creates through the lambda shares this one profile.
        auto* profile = new QWebEngineProfile(frame.get());
        auto* pages = new frame::PageWindowList(*frame, store, prompter,
                                                   [profile] { return new page::WebEngineBrowser(profile); });
        // Shown at a fixed size before the timer starts, so making the window is not part of the
        // measured time.
        frame->resize(1000, 700);
        frame->show();

        QElapsedTimer t;
        t.start();
        // A group: the first page at once, the rest through the pending-open list.
        frame->openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, group.first(), nullptr, false});
        frame->queueOpen(group.mid(1));
        // True only once the list holds 30 windows and none of their views is still loading; with
        // 29 windows it stays false even if all of them have loaded.
        auto allLoaded = [&] {
            if (pages->count() < 30)
                return false;
            for (frame::CChildFrame* w : pages->windowsInTabOrder()) {
                if (w->view()->loading())
                    return false;
            }
            return true;
        };
        runEventsUntil(allLoaded, 120000);
        // Recorded even when the wait ran out, in seconds as manual timing needs; the pages
        // counter then shows how many windows opened.
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
        state.counters["pages"] = pages->count();
        // PSS of this process and all its descendants, which take in the engine's child processes.
        state.counters["tree_pss_MB"] = bench::treePssKb(getpid()) / 1024.0;
        // The windows close and the frame goes before the iteration ends, and pending events get a
        // chance to run before the next one.
        pages->closeAll();
        frame.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(Pages_OpenGroupOf30)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // An already chosen platform is kept; otherwise offscreen, so the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Qt WebEngine needs this attribute set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
