// Start-up as a user meets it: the program started as a process with its files on disk,
// pages on 127.0.0.1, and the files it wrote at close read back.
#include "e2e/ProgramHarness.h"
#include "e2e/TestServer.h"
#include "platform/instance/InstanceChannel.h"

#include <QTcpServer>

#include <memory>
#include <vector>

using namespace e2e;

namespace {

class StartupTest : public ProgramHarness {
protected:
    TestServer server;
};

}  // namespace

TEST_F(StartupTest, ResumedPagesKeepTheirTabOrder)
{
    server.page("/one.html", titled("One"));
    server.page("/two.html", titled("Two"));
    server.page("/three.html", titled("Three"));
    const QStringList visited{server.url("/one.html"), server.url("/two.html"), server.url("/three.html")};
    setIni("Settings", "goHome", "2");  // resume the last visit without asking
    setLastVisit(visited);

    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two") && pageLoaded("Three"); }));
    const auto asked = [&](const char* path) { return server.requested.indexOf(path); };
    EXPECT_TRUE(asked("/one.html") < asked("/two.html") && asked("/two.html") < asked("/three.html"))
        << "the page in front first, the others in their order: " << server.requested.join(' ').toStdString();
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), visited) << "the close writes the pages in tab order";
}

TEST_F(StartupTest, AClosingWhileTheResumeWaitsForItsFirstPageKeepsEveryPage)
{
    server.page("/slow.html", titled("Slow"));
    server.held << "/slow.html";  // the page in front never comes
    QStringList visited{server.url("/slow.html")};
    for (const char* name : {"/two.html", "/three.html", "/four.html"}) {
        server.page(name, titled(name));
        visited << server.url(name);
    }
    setIni("Settings", "goHome", "2");
    setLastVisit(visited);

    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return server.requested.contains("/slow.html"); }));
    ASSERT_TRUE(quit());  // as at log-out, while the others still wait for the first
    EXPECT_EQ(lastVisit(), visited) << "the pages still to open are kept, in their order";
}

// What the program keeps of the user (settings, history, the engine's cookies and cache) is
// readable by the user alone: its folders 0700, its files 0600.
TEST_F(StartupTest, TheUsersDataIsTheUsersAlone)
{
    server.page("/one.html", titled("One"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/one.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One"); }));
    ASSERT_TRUE(quit());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    for (const char* folder : {"config/paravel", "data/paravel", "data/Paravel", "cache/Paravel"}) {
        const QFileInfo info(dir.filePath(folder));
        EXPECT_TRUE(info.isDir()) << folder;
        EXPECT_EQ(info.permissions() & others, 0) << folder << " is open to others";
    }
    for (const QString& file : {ini(), dir.filePath("data/paravel/History.db"), dir.filePath("config/paravel/registry.json")}) {
        const QFileInfo info(file);
        EXPECT_TRUE(info.isFile()) << file.toStdString();
        EXPECT_EQ(info.permissions() & others, 0) << file.toStdString() << " is open to others";
    }
}

TEST_F(StartupTest, APopupListInTheFileIsInForceFromTheStart)
{
    server.page("/opener.html", titled("Opener", "<script>window.open('/ad.html'); window.open('/wanted.html');</script>"));
    server.page("/ad.html", titled("Ad"));
    server.page("/wanted.html", titled("Wanted"));
    setIni("Popups", "popup1", server.url("/ad.html"));

    ASSERT_NO_FATAL_FAILURE(start({server.url("/opener.html")}));
    // The unlisted pop-up proves the page's script ran; both were asked for in one go.
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Wanted"); }));
    EXPECT_FALSE(server.requested.contains("/ad.html"));
    EXPECT_FALSE(pageLoaded("Ad"));
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Popups", "popup1"), server.url("/ad.html")) << "the list survives the close";
}

// A file named on the command line relative to the folder it was started from opens that
// file, in the first copy and through a hand-over from a second copy started elsewhere.
TEST_F(StartupTest, RelativeFileArgumentsOpenTheFileOfTheCallersFolder)
{
    writeFile(dir.filePath("home/local.html"), titled("Local"));
    QDir().mkpath(dir.filePath("home/sub"));
    writeFile(dir.filePath("home/sub/one.html"), titled("One"));

    ASSERT_NO_FATAL_FAILURE(start({"local.html"}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Local"); }));
    EXPECT_TRUE(pageShowing("local.html").url.startsWith("file:///")) << pageShowing("local.html").url.toStdString();

    QProcess second;
    second.setProcessEnvironment(environment());
    second.setWorkingDirectory(dir.filePath("home/sub"));
    second.start(programDir() + "paravel", {"./one.html"});
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy hands over and ends";
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One"); }));
    ASSERT_TRUE(quit());
}

// Three files opened together from a file manager: three copies start within a moment of
// each other; the first to hold the lock opens all three, the others hand theirs over (waiting
// for it to listen) and end with status 0.
TEST_F(StartupTest, FilesOpenedTogetherAllOpenInOneCopy)
{
    QTcpServer probe;  // a free port for the debugging interface of whichever copy stays
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    debugPort = probe.serverPort();
    probe.close();
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const char* name : {"One", "Two", "Three"}) {
        const QString file = dir.filePath(QStringLiteral("home/%1.html").arg(name));
        writeFile(file, titled(name));
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(environment());
        copy->setWorkingDirectory(dir.filePath("home"));
        copy->setProcessChannelMode(QProcess::MergedChannels);
        copy->start(programDir() + "paravel", {file});
        copies.push_back(std::move(copy));
    }
    const auto ended = [&] {
        int n = 0;
        for (const auto& c : copies)
            n += c->state() == QProcess::NotRunning;
        return n;
    };
    ASSERT_TRUE(waitUntil([&] { return ended() == 2; }, 60000)) << ended() << " copies ended";
    for (const auto& c : copies) {
        if (c->state() == QProcess::NotRunning) {
            EXPECT_EQ(c->exitCode(), 0) << c->readAll().toStdString();
        }
    }
    EXPECT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two") && pageLoaded("Three"); }, 30000))
        << "not every file opened";
    for (const auto& c : copies) {
        if (c->state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(c->processId()), SIGTERM);
            EXPECT_TRUE(c->waitForFinished(30000));
        }
    }
}

// SIGTERM while the resume question is open ends the program normally; the pages it was
// about to offer stay, and the next start asks again.
TEST_F(StartupTest, ATerminationWhileTheResumeQuestionIsOpenEndsCleanly)
{
    const QStringList visited{"http://127.0.0.1:1/kept.html"};
    setLastVisit(visited);
    setIni("Settings", "Running", "1");
    ASSERT_NO_FATAL_FAILURE(start());
    const QString socket = dir.filePath("run/Paravel.socket");
    ASSERT_TRUE(waitUntil([&] { return platform::InstanceChannel::ask(socket, "MODAL", 2000) == "1"; }))
        << "the question is open";
    ASSERT_TRUE(quit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(lastVisit(), visited);
    EXPECT_EQ(iniValue("Settings", "Running"), "1");
}

// The same for the message a start-up gives about a damaged file (here the registry file):
// SIGTERM while it is open ends the run normally, as the close sequence does, and the
// settings are left as they were.
TEST_F(StartupTest, ATerminationWhileAStartUpMessageIsOpenEndsCleanly)
{
    setIni("Settings", "goHome", "0");
    QDir().mkpath(dir.filePath("config/paravel"));
    writeFile(dir.filePath("config/paravel/registry.json"), "{ not json at all");
    ASSERT_NO_FATAL_FAILURE(start());
    const QString socket = dir.filePath("run/Paravel.socket");
    ASSERT_TRUE(waitUntil([&] { return platform::InstanceChannel::ask(socket, "MODAL", 2000) == "1"; }))
        << "the message is open";
    ASSERT_TRUE(quit()) << "the program ends";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(iniValue("Settings", "goHome"), "0");
    EXPECT_FALSE(QDir(dir.filePath("config/paravel")).entryList({"registry.json.*"}).isEmpty())
        << "the damaged file was set aside, not lost: " << QDir(dir.filePath("config/paravel")).entryList().join(", ").toStdString();
}

TEST_F(StartupTest, ASecondStartHandsItsAddressToTheRunningCopy)
{
    server.page("/first.html", titled("First"));
    server.page("/handed.html", titled("Handed"));
    ASSERT_NO_FATAL_FAILURE(start({server.url("/first.html")}));
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("First"); }));

    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(programDir() + "paravel", {server.url("/handed.html")});
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitCode(), 0) << "the second copy hands over and ends";
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("Handed"); })) << "the running copy opens the address";
    ASSERT_TRUE(quit());
    EXPECT_EQ(lastVisit(), (QStringList{server.url("/first.html"), server.url("/handed.html")}));
}

TEST_F(StartupTest, OnlyThePageOnScreenIsVisibleToItsDocument)
{
    server.page("/one.html", titled("One"));
    server.page("/two.html", titled("Two"));
    server.page("/three.html", titled("Three"));
    setIni("Settings", "goHome", "2");
    setLastVisit({server.url("/one.html"), server.url("/two.html"), server.url("/three.html")});

    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two") && pageLoaded("Three"); }))
        << "pages behind the active one still load and report their titles";
    auto states = [&] {
        QStringList out;
        for (const char* page : {"one.html", "two.html", "three.html"})
            out << evaluate(pageShowing(page), "document.visibilityState").toString();
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return states().count("visible") == 1; })) << states().join(' ').toStdString();
    EXPECT_EQ(states().count("hidden"), 2) << states().join(' ').toStdString();
    ASSERT_TRUE(quit());
}

// Two copies on one Paravel.ini (OneInstance off): the second closes, and the first copy's
// pages and its Running mark are still on disk, so that a crash of the first can be resumed.
TEST_F(StartupTest, ASecondCopyClosingLeavesTheFirstCopysSession)
{
    server.page("/one.html", titled("One"));
    server.page("/two.html", titled("Two"));
    const QStringList visited{server.url("/one.html"), server.url("/two.html")};
    setIni("Settings", "goHome", "2");
    setLastVisit(visited);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(waitUntil([&] { return pageLoaded("One") && pageLoaded("Two"); }));
    ASSERT_TRUE(waitUntil([&] { return iniValue("Settings", "Running") == "1"; }));

    // The second copy opens a blank window of its own and is closed as the desktop closes it.
    setIni("Settings", "goHome", "0");
    QProcess second;
    QProcessEnvironment env = environment();
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int firstPort = debugPort;
    const int secondPort = probe.serverPort();
    env.insert("QTWEBENGINE_REMOTE_DEBUGGING", QStringLiteral("127.0.0.1:%1").arg(secondPort));
    probe.close();
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(programDir() + "paravel", {});
    ASSERT_TRUE(second.waitForStarted(10000));
    auto secondShows = [&] {
        return !xdotool({"search", "--onlyvisible", "--pid", QString::number(second.processId())}).trimmed().isEmpty();
    };
    ASSERT_TRUE(waitUntil([&] { return second.state() != QProcess::Running || secondShows(); }, 30000));
    ASSERT_EQ(second.state(), QProcess::Running) << second.readAll().toStdString();
    // Started in full once its blank page is there.
    debugPort = secondPort;
    const bool blank = waitUntil([&] { return pages().size() == 1; });
    debugPort = firstPort;
    ASSERT_TRUE(blank) << second.readAll().toStdString();
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);

    EXPECT_EQ(iniValue("Settings", "Running"), "1") << "the first copy still runs";
    EXPECT_EQ(lastVisit(), visited);

    // The first copy closes last: it clears the mark and keeps its pages.
    ASSERT_TRUE(quit());
    EXPECT_EQ(iniValue("Settings", "Running"), "0");
    EXPECT_EQ(lastVisit(), visited);
}
