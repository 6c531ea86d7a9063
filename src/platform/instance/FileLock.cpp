/*
 * Wraps flock: take() opens the file and locks it exclusively, blocking or not, and keeps the
 * descriptor as the proof of the lock until release() closes it.
 */
#include "platform/instance/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLock::FileLock(QString path) : path_(std::move(path)) {}

FileLock::~FileLock()
{
    release();
}

bool FileLock::take(bool wait)
{
    // Already held: a second take is a no-op, not a second lock.
    if (fd_ >= 0)
        return true;
    // O_NOFOLLOW refuses a symlink at the path, and a created file is readable only by its owner.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    int rc;
    // A signal that interrupts the wait is retried rather than counted as a failure.
    do {
        rc = flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool FileLock::tryLock()
{
    return take(false);
}

bool FileLock::lock()
{
    return take(true);
}

void FileLock::release()
{
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops the lock
        fd_ = -1;
    }
}

}  // namespace platform
