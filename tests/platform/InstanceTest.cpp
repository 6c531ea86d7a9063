#include "platform/instance/FileLock.h"
#include "platform/instance/HandoverBlock.h"
#include "platform/instance/InstanceChannel.h"
#include "platform/instance/RuntimeDir.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

TEST(HandoverBlock, CutsTheArgumentAndIsPrivate)
{
    const QString name = QStringLiteral("/paravel-test-%1").arg(getpid());
    HandoverBlock block(name);
    const QByteArray arg(2600, 'x');
    ASSERT_TRUE(block.write(arg));
    QByteArray read;
    ASSERT_TRUE(block.read(&read));
    EXPECT_EQ(read.size(), 2559);
    ASSERT_TRUE(block.write("http://short.example/"));
    ASSERT_TRUE(block.read(&read));
    EXPECT_EQ(read, "http://short.example/");

    const int fd = shm_open(name.toLocal8Bit().constData(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    struct stat st {};
    fstat(fd, &st);
    close(fd);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, HandoverBlock::kSize);
    block.remove();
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

TEST(InstanceChannel, ALaterCopyAsksAndWaitsForTheAnswer)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath("Paravel.socket");
    EXPECT_TRUE(InstanceChannel::ask(socket, "MODAL", 500).isEmpty()) << "no running copy";

    // The running copy lives on a thread of its own, as it would in its own process.
    QThread running;
    InstanceChannel* channel = new InstanceChannel(socket);
    QList<QByteArray> seen;
    channel->moveToThread(&running);
    running.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        channel,
        [&] {
            listening = channel->listen([&](const QByteArray& request) {
                seen << request;
                return request == "MODAL" ? QByteArray("0") : QByteArray("OK");
            });
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(listening);

    EXPECT_EQ(InstanceChannel::ask(socket, "MODAL"), "0");
    EXPECT_EQ(InstanceChannel::ask(socket, "HANDOVER"), "OK");
    EXPECT_EQ(seen, (QList<QByteArray>{"MODAL", "HANDOVER"}));
    EXPECT_EQ(QFileInfo(socket).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    QMetaObject::invokeMethod(channel, [channel] { delete channel; }, Qt::BlockingQueuedConnection);
    running.quit();
    running.wait();
}
