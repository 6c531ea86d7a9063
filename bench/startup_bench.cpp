// What a user waits for at start-up, measured on the built program as a process under Xvfb:
// Paravel resuming 30 pages (and 1 page) from its last visit, beside a bare Qt WebEngine program
// of our own (bare_browser.cpp) opening the same pages in views of one window. The runs of one
// round are interleaved and their order turns from round to round, so that the ratios compare
// runs made under the same load.
//
// Each page has a style sheet, a script and a picture. Its script reports to the local server
// when the page's load event fires and when the page has drawn its second animation frame; a page
// that is not on the screen draws no frames, so the first such report is the first page on
// screen, and the count of pages that reported one is the count of pages the engine rendered.
//
// Per run: time from process start to the first page on screen and to all pages loaded, PSS of
// the whole process tree ten seconds after the last load, and CPU of the tree in those ten
// seconds (percent of one core). It prints each run, then medians of the per-round ratios with
// their spread.
//   scripts/bench.sh --benchmark_filter=Startup          (all benchmarks take the filter)
//   build/bench/bench_startup --rounds=7
//   build/bench/bench_startup --detail          (where each run's memory and CPU went)
//   build/bench/bench_startup --bare-software   (the bare program composes its views with Qt
//                                                Quick's software renderer, as Paravel does
//                                                where OpenGL runs on the processor)
#include "e2e/TestServer.h"
#include "e2e/XServer.h"

#include "ProcessTree.h"

#include "platform/PrivateProfile.h"
#include "platform/Registry.h"
#include "settings/DefaultIni.h"
#include "settings/SettingsStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

constexpr int kCpuWindowMs = 10000;

struct Run {
    double firstOnScreenMs = -1;
    double allLoadedMs = -1;
    double pssMb = 0;
    double cpuPercent = 0;
    int pagesDrawn = 0;
    int firstDrawnPage = -1;
    int processes = 0;
    double mainCpuPercent = 0;  // of the program's own process alone
};

QByteArray picture(int i)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 37) % 360, 160, 220));
    QPainter painter(&image);
    for (int k = 0; k < 40; ++k)
        painter.drawLine(k * 8, 0, 320 - k * 8, 200);
    painter.drawText(20, 100, QStringLiteral("Picture %1").arg(i));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Thirty pages, each with its own style sheet, script and picture.
QStringList servePages(TestServer& server, int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        QByteArray text;
        for (int k = 0; k < 30; ++k)
            text += "<p>Paragraph " + QByteArray::number(k) + " of page " + n.toLatin1() +
                    ": some words for the engine to lay out, wrap and paint on the screen.</p>";
        server.page("/p" + n + ".html",
                    "<!doctype html><html><head><title>Page " + n.toLatin1() + "</title><link rel=stylesheet href=/s" +
                        n.toLatin1() + ".css></head><body><h1>Page " + n.toLatin1() + "</h1><img src=/i" + n.toLatin1() +
                        ".png width=320 height=200>" + text + "<script src=/j" + n.toLatin1() + ".js></script></body></html>");
        server.page("/s" + n + ".css",
                    "body{font-family:sans-serif;margin:1em;background:#fafaf6}h1{color:#246}p{line-height:1.4}"
                    "img{float:right;border:1px solid #888;margin:0 0 1em 1em}",
                    "text/css");
        server.page("/j" + n + ".js",
                    "(function(){var n=" + n.toLatin1() +
                        ";function tell(w){new Image().src='/report/'+w+'?p='+n;}"
                        "addEventListener('load',function(){tell('loaded');});"
                        "requestAnimationFrame(function(){requestAnimationFrame(function(){tell('frame');});});})();",
                    "application/javascript");
        server.page("/i" + n + ".png", picture(i), "image/png");
        addresses << server.url("/p" + n + ".html");
    }
    return addresses;
}

// One start of a program: its process and the reports its pages send.
class Measure {
public:
    Measure(TestServer& server, int pages) : server_(server), pages_(pages)
    {
        server.onRequest = [this](const QString& path) { report(path); };
    }
    ~Measure() { server_.onRequest = nullptr; }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env, const QString& workDir)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workDir);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        clock_.start();
        process.start(program, args);
        process.waitForStarted(10000);
        root_ = static_cast<pid_t>(process.processId());
        e2e::waitUntil([&] { return loaded_.size() >= pages_ || process.state() != QProcess::Running; }, 120000);
        if (loaded_.size() >= pages_) {
            QElapsedTimer window;
            window.start();
            e2e::waitUntil([] { return false; }, kCpuWindowMs);
            const double seconds = static_cast<double>(window.elapsed()) / 1000.0;
            const auto percent = [&](long long ns) { return 100.0 * static_cast<double>(ns) / 1e9 / seconds; };
            result_.cpuPercent = percent(bench::treeCpuNs(root_) - nsAtLastLoad_);
            result_.mainCpuPercent = percent(bench::cpuNs(root_) - mainNsAtLastLoad_);
            result_.pssMb = bench::treePssKb(root_) / 1024.0;
            result_.processes = static_cast<int>(bench::processTree(root_).size());
            if (detail())
                printDetail(seconds);
        }
        Run r = result_;
        r.pagesDrawn = static_cast<int>(drawn_.size());
        ::kill(root_, SIGTERM);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        // Reports the pages sent while the program closed are still on their way: they belong
        // to this run, not to the next one.
        e2e::waitUntil([] { return false; }, 500);
        clock_.invalidate();
        return r;
    }

    // Whether each run prints its processes one by one.
    static bool& detail()
    {
        static bool on = false;
        return on;
    }

private:
    // Where the tree's memory and CPU went: PSS of the program's own process and of the others,
    // and CPU in the window after the last load summed by thread name over all processes.
    void printDetail(double seconds) const
    {
        const double program = bench::pssKb(root_);
        const QList<pid_t> tree = bench::processTree(root_);
        double others = -program;
        for (pid_t pid : tree)
            others += bench::pssKb(pid);
        std::printf("    PSS: program %.1f MB, its %lld other processes %.1f MB\n", program / 1024.0,
                    static_cast<long long>(tree.size() - 1), others / 1024.0);
        std::map<QString, double> byName;
        const auto now = bench::treeThreadCpu(root_);
        for (auto it = now.begin(); it != now.end(); ++it) {
            const QString where = it.key().startsWith(QString::number(root_) + "/") ? "program" : "others";
            byName[where + " " + it->name] += static_cast<double>(it->ns - threadsAtLastLoad_.value(it.key()).ns);
        }
        std::vector<std::pair<double, QString>> sorted;
        for (const auto& [name, ns] : byName)
            sorted.emplace_back(ns, name);
        std::sort(sorted.rbegin(), sorted.rend());
        for (size_t i = 0; i < std::min<size_t>(sorted.size(), 12); ++i)
            std::printf("    CPU %6.3f %%  %s\n", 100.0 * sorted[i].first / 1e9 / seconds, qPrintable(sorted[i].second));
    }

    void report(const QString& path)
    {
        if (!clock_.isValid())
            return;
        const QString page = path.section("?p=", 1);
        if (path.startsWith("/report/frame")) {
            if (drawn_.isEmpty()) {
                result_.firstOnScreenMs = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
                result_.firstDrawnPage = page.toInt();
            }
            drawn_.insert(page);
        } else if (path.startsWith("/report/loaded")) {
            loaded_.insert(page);
            if (loaded_.size() == pages_) {
                result_.allLoadedMs = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
                nsAtLastLoad_ = bench::treeCpuNs(root_);
                mainNsAtLastLoad_ = bench::cpuNs(root_);
                if (detail())
                    threadsAtLastLoad_ = bench::treeThreadCpu(root_);
            }
        }
    }

    TestServer& server_;
    int pages_;
    QElapsedTimer clock_;
    pid_t root_ = 0;
    QSet<QString> drawn_;
    QSet<QString> loaded_;
    Run result_;
    long long nsAtLastLoad_ = 0;
    long long mainNsAtLastLoad_ = 0;
    QHash<QString, bench::ThreadCpu> threadsAtLastLoad_;
};

// The program measured: the one built beside this benchmark, or another build given with
// --paravel=PATH to compare two builds.
QString& paravelProgram()
{
    static QString path = QStringLiteral(PARAVEL_EXE);
    return path;
}

QProcessEnvironment environmentFor(const QString& display, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("HOME", home + "/home");
    for (const char* sub : {"run", "config", "data", "cache", "home"})
        QDir().mkpath(home + "/" + sub);
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return env;
}

// Paravel as a user starts it after a normal close: its folder with Paravel.ini on disk, the
// last visit stored, resumed without a question.
Run runParavel(TestServer& server, const QStringList& addresses, const QString& display)
{
    QTemporaryDir dir;
    const QString programDir = dir.filePath("program/");
    QDir().mkpath(programDir);
    QFile::copy(paravelProgram(), programDir + "paravel");
    const QString ini = programDir + "Paravel.ini";
    QFile file(ini);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(settings::defaultIniText()));
    file.close();
    platform::PrivateProfile::edit(ini, [](platform::PrivateProfile& p) { p.writeString("Settings", "goHome", "2"); });
    const QProcessEnvironment env = environmentFor(display, dir.path());
    platform::Registry registry(dir.filePath("config/paravel/registry.json"));
    settings::SettingsStore(programDir, registry).writeLastVisit(addresses);
    Measure measure(server, static_cast<int>(addresses.size()));
    return measure.run(programDir + "paravel", {}, env, dir.filePath("home"));
}

// The bare program draws with Qt's default renderer, unless asked to use the software one.
bool& bareSoftware()
{
    static bool software = false;
    return software;
}

Run runBare(TestServer& server, const QStringList& addresses, const QString& display)
{
    QTemporaryDir dir;
    QProcessEnvironment env = environmentFor(display, dir.path());
    if (bareSoftware())
        env.insert("QT_QUICK_BACKEND", "software");
    Measure measure(server, static_cast<int>(addresses.size()));
    return measure.run(QStringLiteral(BARE_EXE), addresses, env, dir.filePath("home"));
}

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString spread(const QList<double>& v, const char* format)
{
    if (v.isEmpty())
        return QStringLiteral("no runs");
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QString::asprintf(format, median(v)) + QString::asprintf(" (") + QString::asprintf(format, *lo) + " .. " +
           QString::asprintf(format, *hi) + ")";
}

}  // namespace

int main(int argc, char** argv)
{
    // The pictures are drawn by this process; it shows nothing itself.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int rounds = 5;
    QString only;  // one program's runs alone, e.g. --only=paravel-30, to look at it closer
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg.startsWith("--paravel="))
            paravelProgram() = arg.mid(10);
        if (arg == "--bare-software")
            bareSoftware() = true;
        if (arg == "--detail")
            Measure::detail() = true;
        if (arg.startsWith("--only="))
            only = arg.mid(7);
        if (arg.startsWith("--rounds="))
            rounds = std::max(1, arg.mid(9).toInt());
        // The benchmark script hands every benchmark the same filter.
        if (arg.startsWith("--benchmark_filter=") && !QStringLiteral("Startup").contains(QRegularExpression(arg.mid(19))))
            return 0;
    }
    e2e::XServer x;
    if (x.display().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    TestServer server;
    const QStringList thirty = servePages(server, 30);
    const QStringList one = thirty.mid(0, 1);

    using Runner = std::function<Run()>;
    std::vector<std::pair<QString, Runner>> configs = {
        {"paravel-30", [&] { return runParavel(server, thirty, x.display()); }},
        {"bare-30", [&] { return runBare(server, thirty, x.display()); }},
        {"paravel-1", [&] { return runParavel(server, one, x.display()); }},
        {"bare-1", [&] { return runBare(server, one, x.display()); }},
    };
    if (!only.isEmpty())
        configs.erase(std::remove_if(configs.begin(), configs.end(), [&](const auto& c) { return c.first != only; }),
                      configs.end());
    // One start of each beforehand, so that no measured run pays for a cold disk cache.
    for (const auto& c : configs)
        c.second();

    std::map<QString, QList<Run>> runs;
    std::printf("%-6s %-11s %10s %10s %9s %7s %7s %6s %6s %6s\n", "round", "program", "first ms", "all ms", "PSS MB", "CPU %",
                "main %", "drawn", "front", "procs");
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < configs.size(); ++k) {
            const auto& c = configs[(k + static_cast<size_t>(round)) % configs.size()];
            const Run r = c.second();
            runs[c.first] << r;
            std::printf("%-6d %-11s %10.0f %10.0f %9.1f %7.2f %7.2f %6d %6d %6d\n", round + 1, qPrintable(c.first), r.firstOnScreenMs,
                        r.allLoadedMs, r.pssMb, r.cpuPercent, r.mainCpuPercent, r.pagesDrawn, r.firstDrawnPage, r.processes);
            std::fflush(stdout);
        }
    }

    // Ratios within each round, then their median and spread over the rounds.
    QList<double> firstVsOne, loadedVsBare, pssVsBare, oneVsBare, cpu, firstVsBare30;
    for (int i = 0; i < rounds && only.isEmpty(); ++i) {
        const Run& p30 = runs["paravel-30"][i];
        const Run& b30 = runs["bare-30"][i];
        const Run& p1 = runs["paravel-1"][i];
        const Run& b1 = runs["bare-1"][i];
        if (p30.firstOnScreenMs > 0 && p1.firstOnScreenMs > 0)
            firstVsOne << p30.firstOnScreenMs / p1.firstOnScreenMs;
        if (p30.allLoadedMs > 0 && b30.allLoadedMs > 0)
            loadedVsBare << p30.allLoadedMs / b30.allLoadedMs;
        if (p30.pssMb > 0 && b30.pssMb > 0)
            pssVsBare << p30.pssMb / b30.pssMb;
        if (p1.firstOnScreenMs > 0 && b1.firstOnScreenMs > 0)
            oneVsBare << p1.firstOnScreenMs / b1.firstOnScreenMs;
        if (p30.firstOnScreenMs > 0 && b30.firstOnScreenMs > 0)
            firstVsBare30 << p30.firstOnScreenMs / b30.firstOnScreenMs;
        cpu << p30.cpuPercent;
    }
    std::printf("\nmedian (min .. max) over %d rounds                             goal\n", rounds);
    std::printf("first page on screen, 30 pages / 1 page        %-24s <= 1.20\n", qPrintable(spread(firstVsOne, "%.2f")));
    std::printf("all 30 loaded, Paravel / bare program          %-24s <= 0.90\n", qPrintable(spread(loadedVsBare, "%.2f")));
    std::printf("PSS with 30 pages, Paravel / bare program      %-24s <= 0.80\n", qPrintable(spread(pssVsBare, "%.2f")));
    std::printf("CPU of Paravel in 10 s after the last load, %%  %-24s <= 1.00\n", qPrintable(spread(cpu, "%.2f")));
    std::printf("one page on screen, Paravel / bare program     %-24s <= 1.15\n", qPrintable(spread(oneVsBare, "%.2f")));
    std::printf("first page on screen, 30 pages, Paravel / bare %-24s\n", qPrintable(spread(firstVsBare30, "%.2f")));
    return 0;
}
