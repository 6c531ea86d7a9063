#pragma once

#include <QString>

namespace platform {

// The copies of the program that use one settings file, known by record locks on a lock file
// beside it, which the system drops when a copy ends, normally or in a crash:
// - every copy holds a shared lock on the first byte while it runs;
// - one of them, the session keeper, holds an exclusive lock on the second byte.
// The locks belong to the open file, not the process, so two users in one process are told
// apart as two processes are.
class SharedFileUse {
public:
    explicit SharedFileUse(QString lockPath);
    ~SharedFileUse();
    SharedFileUse(const SharedFileUse&) = delete;
    SharedFileUse& operator=(const SharedFileUse&) = delete;

    // Counts this copy in, waiting while a copy that closes last finishes its writes. False
    // when the lock file cannot be used; the copy then acts as if it were alone.
    bool join();
    bool joined() const { return fd_ >= 0; }

    // Takes the keeper's part when no other copy holds it; true while this copy holds it.
    bool keepSession();
    // True when no other copy uses the file. The answer holds until release(): copies that
    // start meanwhile wait in join().
    bool lastUser();
    void release();

private:
    QString path_;
    int fd_ = -1;
    bool keeper_ = false;
    bool last_ = false;
};

}  // namespace platform
