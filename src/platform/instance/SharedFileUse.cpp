#include "platform/instance/SharedFileUse.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr off_t kUsersByte = 0;
constexpr off_t kKeeperByte = 1;

// A lock of the open file description on one byte; `wait`: until it can be had.
bool lockByte(int fd, off_t byte, short type, bool wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    int rc;
    do {
        rc = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

}  // namespace

SharedFileUse::SharedFileUse(QString lockPath) : path_(std::move(lockPath)) {}

SharedFileUse::~SharedFileUse()
{
    release();
}

bool SharedFileUse::join()
{
    if (fd_ >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (!lockByte(fd, kUsersByte, F_RDLCK, true)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool SharedFileUse::keepSession()
{
    if (fd_ >= 0 && !keeper_)
        keeper_ = lockByte(fd_, kKeeperByte, F_WRLCK, false);
    return keeper_;
}

bool SharedFileUse::lastUser()
{
    // A shared lock turns exclusive only while no other copy holds one; when that fails the
    // shared lock stays as it was.
    if (fd_ >= 0 && !last_)
        last_ = lockByte(fd_, kUsersByte, F_WRLCK, false);
    return last_;
}

void SharedFileUse::release()
{
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops every lock of this open file
        fd_ = -1;
    }
    keeper_ = false;
    last_ = false;
}

}  // namespace platform
