#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/instance/RuntimeDir.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace platform;

TEST(FileLock, OneHolderAtATimeAndNoneLeftByADeadProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Paravel.lock");
    {
        FileLock first(path), second(path);
        ASSERT_TRUE(first.tryLock());
        EXPECT_FALSE(second.tryLock()) << "a copy already runs";
        first.release();
        EXPECT_TRUE(second.tryLock());
    }

    // A process that takes the lock and dies without releasing it ("crashes").
    const pid_t child = fork();
    if (child == 0) {
        FileLock held(path);
        _exit(held.tryLock() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    FileLock after(path);
    EXPECT_TRUE(after.tryLock());
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
}

TEST(HandoverBlock, AFileOfItsOwnInThePrivateFolderThatKeepsNoAddress)
{
    QTemporaryDir dir;
    const QString path = HandoverBlock::fileIn(dir.path());
    EXPECT_EQ(QFileInfo(path).path(), dir.path()) << "in the private runtime folder, not a machine-wide name";
    HandoverBlock block(path);
    QByteArray read;
    EXPECT_FALSE(block.take(&read)) << "no block: nothing to take";
    EXPECT_FALSE(QFileInfo::exists(path)) << "taking never creates it";

    ASSERT_TRUE(block.write(QByteArray(2600, 'x')));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, HandoverBlock::kSize);
    ASSERT_TRUE(block.take(&read));
    EXPECT_EQ(read.size(), 2559);
    // Cut between two characters: the last one that does not fit whole goes whole.
    for (int before : {2557, 2558}) {
        ASSERT_TRUE(block.write(QByteArray(before, 'x') + QByteArray("\xE2\x82\xAC") + "tail"));  // the euro sign
        ASSERT_TRUE(block.take(&read));
        EXPECT_EQ(read, QByteArray(before, 'x')) << before;
    }
    ASSERT_TRUE(block.write(QByteArray(2556, 'x') + QByteArray("\xE2\x82\xAC") + "tail"));
    ASSERT_TRUE(block.take(&read));
    EXPECT_EQ(read, QByteArray(2556, 'x') + QByteArray("\xE2\x82\xAC")) << "a character that fits stays";

    ASSERT_TRUE(block.write("http://secret.example/"));
    ASSERT_TRUE(block.take(&read));
    EXPECT_EQ(read, "http://secret.example/");
    EXPECT_FALSE(readFile(path).contains("secret")) << "the handed-over address does not stay behind";
    ASSERT_TRUE(block.take(&read));
    EXPECT_TRUE(read.isEmpty());

    // A block others may read, or a link planted in its place, is refused.
    chmod(QFile::encodeName(path).constData(), 0644);
    EXPECT_FALSE(block.write("http://a.example/"));
    block.remove();
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("elsewhere")).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_FALSE(block.write("http://a.example/"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere")));
}

TEST(RuntimeDir, RefusesFoldersOthersCanEnter)
{
    QTemporaryDir dir;
    const QString open = dir.filePath("open");
    QDir().mkdir(open);
    chmod(QFile::encodeName(open).constData(), 0755);
    EXPECT_FALSE(isPrivateDir(open));
    chmod(QFile::encodeName(open).constData(), 0700);
    EXPECT_TRUE(isPrivateDir(open));
    EXPECT_TRUE(isPrivateDir(privateRuntimeDir()));
}

namespace {

// A running copy's channel on a thread of its own, as it would run in its own process.
struct ListeningCopy {
    QThread thread;
    InstanceChannel* channel;
    QList<QByteArray> seen;  // the requests, in order
    explicit ListeningCopy(const QString& socket) : channel(new InstanceChannel(socket))
    {
        channel->moveToThread(&thread);
        thread.start();
        bool listening = false;
        QMetaObject::invokeMethod(
            channel,
            [&] {
                listening = channel->listen([this](const QByteArray& request) {
                    seen << request;
                    return request == "MODAL" ? QByteArray("0") : QByteArray("OK");
                });
            },
            Qt::BlockingQueuedConnection);
        EXPECT_TRUE(listening);
    }
    ~ListeningCopy()
    {
        QMetaObject::invokeMethod(channel, [this] { delete channel; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

}  // namespace

TEST(InstanceChannel, ALaterCopyAsksAndWaitsForTheAnswer)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("Paravel.socket");
    EXPECT_TRUE(InstanceChannel::ask(socket, "MODAL", 500).isEmpty()) << "no running copy";

    ListeningCopy running(socket);
    EXPECT_EQ(InstanceChannel::ask(socket, "MODAL"), "0");
    EXPECT_EQ(InstanceChannel::ask(socket, "HANDOVER"), "OK");
    EXPECT_EQ(running.seen, (QList<QByteArray>{"MODAL", "HANDOVER"}));
    EXPECT_EQ(QFileInfo(socket).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

namespace {

int openFileCount()
{
    return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size();
}

// Another process of this user opens `count` connections to the socket and keeps them open,
// sending nothing. Returns its pid once it has made its attempts.
pid_t floodWithIdleConnections(const QString& socket, int count)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const QByteArray path = QFile::encodeName(socket);
    const pid_t child = fork();
    if (child == 0) {
        rlimit lim{};
        getrlimit(RLIMIT_NOFILE, &lim);
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
        for (int i = 0; i < count; ++i) {
            // Never blocks: a full backlog answers EAGAIN, and the attempt is given up.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            for (int tries = 0; tries < 50; ++tries) {
                if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 || errno != EAGAIN)
                    break;
                usleep(2000);  // the backlog is full: the server has not accepted yet
            }
        }
        const char done = 1;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &done, 1);
        pause();
        _exit(0);
    }
    ::close(ready[1]);
    char done = 0;
    [[maybe_unused]] const ssize_t n = ::read(ready[0], &done, 1);
    ::close(ready[0]);
    return child;
}

}  // namespace

TEST(InstanceChannel, EveryRequestOfOneWriteIsAnswered)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Paravel.socket");
    ListeningCopy running(path);
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("MODAL\nACTIVATE\nMODAL\n");
    QList<QByteArray> answers;
    while (answers.size() < 3 && socket.waitForReadyRead(5000)) {
        while (socket.canReadLine())
            answers << socket.readLine().trimmed();
    }
    EXPECT_EQ(answers, (QList<QByteArray>{"0", "OK", "0"}));
}

TEST(InstanceChannel, AConnectionThatSendsNoRequestIsClosed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Paravel.socket");
    ListeningCopy running(path);
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("MOD");  // never a whole line
    EXPECT_TRUE(socket.waitForDisconnected(InstanceChannel::kIdleTimeoutMs * 4));
}

// A process of this user opens many idle connections while the running copy is close to its
// open-file limit: later copies still reach it, whether the cap holds the connections below
// the limit (a wide margin) or the server hits the limit and listens again (a narrow one).
TEST(InstanceChannel, IdleConnectionsCannotShutTheRunningCopyOff)
{
    for (const int margin : {64, 6}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Paravel.socket");
        ListeningCopy running(path);
        rlimit saved{};
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit tight = saved;
        tight.rlim_cur = static_cast<rlim_t>(openFileCount() + margin);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);

        const pid_t flood = floodWithIdleConnections(path, 1100);
        ASSERT_GT(flood, 0);
        QByteArray answer;
        QElapsedTimer waited;
        waited.start();
        while (answer.isEmpty() && waited.elapsed() < 4 * InstanceChannel::kIdleTimeoutMs + 2000)
            answer = InstanceChannel::ask(path, "MODAL", 1000);
        setrlimit(RLIMIT_NOFILE, &saved);
        ::kill(flood, SIGKILL);
        waitpid(flood, nullptr, 0);
        EXPECT_EQ(answer, "0") << "margin " << margin;
    }
}
