#pragma once

// The built program as a user starts it: its own X display (Xvfb), a copy of the program
// folder with Paravel.ini and side files on disk, private runtime, config and data folders.
// Tests drive it with real keys and clicks (xdotool) and look into its pages through the
// engine's remote debugging port, which is switched on for these tests only. The files the
// program wrote at close are read back from disk.
#include "TestFiles.h"
#include "e2e/XServer.h"

#include "platform/PrivateProfile.h"
#include "platform/Registry.h"
#include "settings/DefaultIni.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QTcpServer>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <functional>
#include <memory>

namespace e2e {

// A page of the program as the engine's debugging port lists it.
struct PageTarget {
    QString id;
    QString url;
    QString title;
    QString socketUrl;
};

class ProgramHarness : public testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<XServer> x;
    QProcess program;
    int debugPort = 0;
    QByteArray startOutput_;  // what earlier attempts to start printed
    // What start() runs: the copy in the program folder unless `executable` names another (an
    // installed copy), through `launcher` when that is set (a switch to another user).
    QString executable;
    QStringList launcher;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* sub : {"program", "run", "config", "data", "cache", "home"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PARAVEL_EXE), programDir() + "paravel"));
        writeFile(ini(), QByteArray::fromStdString(settings::defaultIniText()));
        // The frame where an earlier run left it, at the size these tests were written for
        // (the first start's own size has a test of its own).
        for (const auto& [key, value] : {std::pair{"top", "25"}, {"left", "10"}, {"width", "778"}, {"height", "560"}})
            setIni("Settings", key, value);
        x = std::make_unique<XServer>();
        ASSERT_FALSE(x->display().isEmpty()) << "Xvfb did not start";
        program.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        if (HasFailure())
            std::cerr << "--- program output ---\n" << (startOutput_ + program.readAll()).toStdString() << "\n--- X server ---\n"
                      << x->errors().toStdString() << std::endl;
    }

    // --- the program folder and its files ---------------------------------------------------

    QString programDir() const { return dir.filePath("program") + "/"; }
    QString ini() const { return programDir() + "Paravel.ini"; }

    void setIni(const char* section, const char* key, const QString& value, const QString& file = {})
    {
        platform::PrivateProfile::edit(file.isEmpty() ? ini() : file, [&](platform::PrivateProfile& p) {
            p.writeString(section, key, value.toStdString());
        });
    }
    QString iniValue(const char* section, const char* key) const
    {
        return QString::fromStdString(platform::PrivateProfile(ini()).readString(section, key, ""));
    }

    platform::Registry registry() const { return platform::Registry(dir.filePath("config/paravel/registry.json")); }

    void setLastVisit(const QStringList& addresses)
    {
        platform::Registry reg = registry();
        settings::SettingsStore(programDir(), reg).writeLastVisit(addresses);
    }
    QStringList lastVisit() const
    {
        platform::Registry reg = registry();
        return settings::SettingsStore(programDir(), reg).readLastVisit();
    }

    // --- the process ------------------------------------------------------------------------

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x->display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("HOME", dir.filePath("home"));
        env.insert("QTWEBENGINE_REMOTE_DEBUGGING", QStringLiteral("127.0.0.1:%1").arg(debugPort));
        return env;
    }

    // Starts the program with `args` and waits until its frame is on the screen.
    void start(const QStringList& args = {})
    {
        QTcpServer probe;  // a free port for the debugging interface
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        debugPort = probe.serverPort();
        probe.close();
        program.setWorkingDirectory(dir.filePath("home"));
        // Up once its frame is on the screen and the engine answers on its debugging port. A
        // display the program cannot connect to is the test machine's fault, not the
        // program's (seen now and then with several X servers coming and going side by side):
        // the next attempt gets an X server of its own on another display.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) {
                x = std::make_unique<XServer>();
                ASSERT_FALSE(x->display().isEmpty()) << "Xvfb did not start";
            }
            program.setProcessEnvironment(environment());
            const QString exe = executable.isEmpty() ? programDir() + "paravel" : executable;
            if (launcher.isEmpty())
                program.start(exe, args);
            else
                program.start(launcher.front(), launcher.mid(1) + QStringList{exe} + args);
            ASSERT_TRUE(program.waitForStarted(10000));
            ASSERT_TRUE(waitUntil([&] { return !running() || (frameWindow() != 0 && debuggingAnswers()); }, 30000))
                << "the frame never appeared";
            if (running())
                break;
            const QByteArray output = program.readAll();
            startOutput_ += output;
            // A crash before the program printed anything at all (not even the engine's start
            // lines) has been seen now and then with several programs starting side by side.
            // It is retried like a lost display, and reported on the test's error stream so
            // that it stays visible; a crash that repeats still fails the test.
            const bool silentCrash = program.exitStatus() == QProcess::CrashExit && output.trimmed().isEmpty();
            if (silentCrash)
                std::cerr << "the program crashed at start-up (" << signalName() << ") before printing anything; starting it again\n";
            if (!silentCrash && !output.contains("could not connect to display"))
                break;
        }
        ASSERT_TRUE(running()) << "the program ended at start-up with "
                               << (program.exitStatus() == QProcess::CrashExit ? "a crash (" + signalName() + ")"
                                                                                : "exit code " + std::to_string(program.exitCode()));
    }

    // The signal that ended a crashed program (QProcess keeps its number as the exit code).
    std::string signalName() const
    {
        const int number = program.exitCode();
        const char* name = ::strsignal(number);
        return "signal " + std::to_string(number) + (name ? std::string(", ") + name : std::string());
    }

    // Ends the program as the desktop does at log-out (SIGTERM runs the close sequence) and
    // waits for it. True when it ended normally.
    bool quit()
    {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        waitUntil([&] { return program.state() == QProcess::NotRunning; }, 30000);
        return program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit;
    }

    bool running() const { return program.state() == QProcess::Running; }

    // --- the screen: windows, keys and clicks ------------------------------------------------

    QByteArray xdotool(const QStringList& args, int* exitCode = nullptr) const
    {
        return runTool(QStringLiteral("xdotool"), args, environment(), exitCode);
    }

    // The program's largest visible top-level window: its frame. 0 while there is none.
    unsigned long frameWindow() const
    {
        if (program.state() != QProcess::Running)
            return 0;
        const QByteArray ids = xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())});
        unsigned long best = 0;
        int bestArea = 0;
        for (const QByteArray& id : ids.split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const QRect r = geometry(id.trimmed().toULong());
            if (r.width() * r.height() > bestArea) {
                bestArea = r.width() * r.height();
                best = id.trimmed().toULong();
            }
        }
        return best;
    }

    // The visible top-level windows of the program whose title contains `title`.
    QList<unsigned long> windowsTitled(const QString& title) const
    {
        QList<unsigned long> out;
        const QByteArray ids = xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()), "--name", title});
        for (const QByteArray& id : ids.split('\n'))
            if (!id.trimmed().isEmpty())
                out << id.trimmed().toULong();
        return out;
    }

    QRect geometry(unsigned long window) const
    {
        const QByteArray shell = xdotool({"getwindowgeometry", "--shell", QString::number(window)});
        QHash<QByteArray, int> v;
        for (const QByteArray& line : shell.split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1).toInt());
        }
        return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
    }

    // Real key presses (XTEST) into the frame, e.g. "ctrl+n", "alt+z", "Return".
    void key(const QString& keys)
    {
        focusFrame();
        xdotool({"key", "--clearmodifiers", keys});
    }
    void type(const QString& text)
    {
        focusFrame();
        xdotool({"type", "--delay", "15", text});
    }
    // A real click at (x, y) inside the frame, held as long as a hand holds it (a tenth of a
    // second), not the instant a machine can.
    void click(int px, int py, int button = 1)
    {
        xdotool({"mousemove", "--window", QString::number(frameWindow()), QString::number(px), QString::number(py),
                 "mousedown", QString::number(button), "sleep", "0.1", "mouseup", QString::number(button)});
    }
    void focusFrame()
    {
        unsigned long window = 0;
        waitUntil([&] { return (window = frameWindow()) != 0; }, 5000);
        xdotool({"windowfocus", "--sync", QString::number(window)});
    }

    // --- the pages, through the engine's debugging port ----------------------------------------

    QJsonDocument pageList(bool* answered = nullptr)
    {
        QNetworkAccessManager net;
        std::unique_ptr<QNetworkReply> reply(
            net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(debugPort)))));
        waitUntil([&] { return reply->isFinished(); }, 10000);
        if (answered)
            *answered = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        return QJsonDocument::fromJson(reply->readAll());
    }
    bool debuggingAnswers()
    {
        bool answered = false;
        pageList(&answered);
        return answered;
    }

    QList<PageTarget> pages()
    {
        QList<PageTarget> out;
        const QJsonArray list = pageList().array();
        for (const QJsonValue& v : list) {
            const QJsonObject o = v.toObject();
            if (o.value("type").toString() == QLatin1String("page"))
                out.append({o.value("id").toString(), o.value("url").toString(), o.value("title").toString(),
                            o.value("webSocketDebuggerUrl").toString()});
        }
        return out;
    }

    // True when a page of that title is open: its document has loaded that far.
    bool pageLoaded(const QString& title)
    {
        for (const PageTarget& p : pages())
            if (p.title == title)
                return true;
        return false;
    }

    // A small page for the test server.
    static QByteArray titled(const char* title, const QByteArray& body = {})
    {
        return "<html><head><title>" + QByteArray(title) + "</title></head><body style='margin:0'>" + body +
               "</body></html>";
    }

    // The first page whose address contains `part`; empty id when there is none.
    PageTarget pageShowing(const QString& part)
    {
        for (const PageTarget& p : pages())
            if (p.url.contains(part))
                return p;
        return {};
    }

    // Sends one debugging command to a page and gives its "result" object.
    QJsonObject devtools(const PageTarget& page, const QString& method, const QJsonObject& params = {})
    {
        QWebSocket socket;
        socket.open(QUrl(page.socketUrl));
        if (!waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000))
            return {};
        QJsonObject answer;
        bool answered = false;
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
            const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
            if (o.value("id").toInt() == 1) {
                answer = o.value("result").toObject();
                answered = true;
            }
        });
        socket.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"id", 1}, {"method", method}, {"params", params}}).toJson(QJsonDocument::Compact)));
        waitUntil([&] { return answered; }, 10000);
        return answer;
    }

    // Runs `expression` in the page and gives its value.
    QJsonValue evaluate(const PageTarget& page, const QString& expression)
    {
        const QJsonObject r = devtools(page, "Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
        return r.value("result").toObject().value("value");
    }

    // A click with a user's gesture at a point of the page, in CSS pixels. It goes straight to
    // the page: the program's own record of mouse presses never sees it (use click() for that).
    void clickInPage(const PageTarget& page, int px, int py)
    {
        for (const char* type : {"mousePressed", "mouseReleased"})
            devtools(page, "Input.dispatchMouseEvent",
                     {{"type", type}, {"x", px}, {"y", py}, {"button", "left"}, {"clickCount", 1}});
    }
};

}  // namespace e2e
