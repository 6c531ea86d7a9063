// The built program as a user starts it: a copy of the program folder, a private runtime
// folder, no display (offscreen).
#include "TestFiles.h"

#include "platform/PrivateProfile.h"
#include "platform/instance/FileLock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Each test runs a fresh copy of the program in a temporary folder, so Paravel.ini is written
// beside that copy.
class ProgramTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString exe;

    void SetUp() override
    {
        exe = dir.filePath("program/paravel");
        QDir().mkpath(dir.filePath("program"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PARAVEL_EXE), exe));
        QDir().mkpath(dir.filePath("run"));
        // The runtime folder is owner-only (0700), as Qt expects of an XDG runtime directory.
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs with no display and sends the runtime, config and data folders into the temporary
    // folder.
    void prepare(QProcess& p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        p.setProcessEnvironment(env);
        p.setProgram(exe);
    }

    QString ini() const { return dir.filePath("program/Paravel.ini"); }
    // -1 when the key is not there yet, which sets a copy that has not started apart from one that
    // has ended (0).
    int running() const { return platform::PrivateProfile(ini()).readInt("Settings", "Running", -1); }

    // Polls every 20 ms and gives false once ms milliseconds have passed, with done() still false.
    // It sleeps the thread and does not run an event loop.
    bool waitFor(const std::function<bool()>& done, int ms = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
};

}  // namespace

TEST_F(ProgramTest, PrintsHelpAndVersionWithoutADisplay)
{
    // Runs without prepare(), so the process inherits the test's environment.
    QProcess p;
    p.start(exe, {"--version"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "Paravel 3.6.1 (Build 056)");
    p.start(exe, {"--help"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("Usage: paravel"));
}

TEST_F(ProgramTest, ASecondStartHandsOverAndSigtermRunsTheCloseSequence)
{
    QProcess first;
    prepare(first);
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    // Running turns 1 once the first copy is up.
    ASSERT_TRUE(waitFor([&] { return running() == 1; })) << "the first copy came up";

    QProcess second;
    prepare(second);
    // The second copy gets an address to hand over, and must then end on its own with exit code 0.
    second.setArguments({"http://handed.example/"});
    second.start();
    ASSERT_TRUE(second.waitForFinished(15000)) << "a second start hands over and ends";
    EXPECT_EQ(second.exitCode(), 0);
    // Still running 300 ms later counts as "keeps running".
    EXPECT_FALSE(first.waitForFinished(300)) << "the first copy keeps running";

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(15000));
    // The close sequence run on SIGTERM writes Running=0 and a lastvisit key.
    EXPECT_EQ(running(), 0);
    EXPECT_TRUE(platform::PrivateProfile(ini()).hasKey("Settings", "lastvisit"));
}

TEST_F(ProgramTest, ACrashLeavesNoLockBehindAndTheNextStartIsTheFirstCopyAgain)
{
    QProcess first;
    prepare(first);
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return running() == 1; }));
    // SIGKILL: no close sequence runs, so Running stays 1 in the ini.
    first.kill();  // no close sequence at all
    first.waitForFinished(5000);

    // The next start takes the instance lock again: it is the running copy.
    platform::PrivateProfile::edit(ini(), [](platform::PrivateProfile& p) { p.writeInt("Settings", "Running", 0); });
    // Running was reset to 0 just above, so the wait below sees the new copy's own 1 and not the
    // value the killed copy left.
    QProcess next;
    prepare(next);
    next.start();
    ASSERT_TRUE(next.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return running() == 1; }));
    platform::FileLock probe(dir.filePath("run/Paravel.lock"));
    // tryLock fails here only because another process, the restarted copy, holds the lock.
    EXPECT_FALSE(probe.tryLock()) << "held by the restarted copy";
    ::kill(static_cast<pid_t>(next.processId()), SIGTERM);
    next.waitForFinished(15000);
}
