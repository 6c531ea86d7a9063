#pragma once

#include <QString>

namespace platform {

// An exclusive lock on a file, held until release() or destruction. The system drops it when
// the process dies, so a crash never leaves a lock behind; the file is opened close-on-exec so
// that programs the browser starts do not inherit it.
//
// Used twice: as the instance semaphore (tryLock: held for the life of the first copy) and as
// the hand-over mutex "ParavelMutex" (lock: held by a second copy while it hands over).
class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool tryLock();  // false when another process holds it (or the file cannot be opened)
    bool lock();     // waits as long as it takes
    void release();
    bool held() const { return fd_ >= 0; }

private:
    bool take(bool wait);

    QString path_;
    int fd_ = -1;
};

}  // namespace platform
