/*
 * Passes one string between processes through a small file mapped shared into memory. write() maps
 * it, creating it when needed, clears it and copies the text in; take() maps an existing block,
 * copies out everything up to the first NUL and zeroes it. Each call maps and unmaps on its own,
 * so no mapping lives between calls.
 */
#include "platform/instance/HandoverBlock.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens (creating when asked) the block, checks it is ours and of the right size, and maps it.
char* mapBlock(const QString& path, bool create)
{
    // Without create the open fails on a missing file, which take() reports as false.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    // Accepted only as a regular file owned by the effective user, with no group or other
    // permission bits set.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
    // Any other size, including the empty file that was just created, is set to kSize so that the
    // whole mapping is backed by the file.
    if (ok && st.st_size != HandoverBlock::kSize)
        ok = ftruncate(fd, HandoverBlock::kSize) == 0;
    // The mapping stays valid after the descriptor below is closed.
    void* view = ok ? mmap(nullptr, HandoverBlock::kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd);
    return view == MAP_FAILED ? nullptr : static_cast<char*>(view);
}

}  // namespace

QString HandoverBlock::fileIn(const QString& runtimeDir)
{
    return runtimeDir + QStringLiteral("/PARAVEL_MAP_FILE");
}

HandoverBlock::HandoverBlock(QString path) : path_(std::move(path)) {}

bool HandoverBlock::write(const QByteArray& text) const
{
    char* view = mapBlock(path_, true);
    if (!view)
        return false;
    // At most kSize - 1 bytes, so the last byte stays NUL after the memset. For a 3,000-byte text
    // n starts at 2,559; if byte 2,559 is a UTF-8 continuation byte (10xxxxxx), n steps back to
    // the lead byte, and the cut character is dropped whole.
    size_t n = std::min<size_t>(static_cast<size_t>(text.size()), kSize - 1);
    // A text cut to fit ends between two characters, never inside one's UTF-8 bytes.
    while (n > 0 && n < static_cast<size_t>(text.size()) && (static_cast<unsigned char>(text[static_cast<qsizetype>(n)]) & 0xC0) == 0x80)
        --n;
    // Clearing first leaves no bytes of an earlier, longer text after the new one.
    std::memset(view, 0, kSize);
    std::memcpy(view, text.constData(), n);
    munmap(view, kSize);
    return true;
}

bool HandoverBlock::take(QByteArray* text) const
{
    char* view = mapBlock(path_, false);
    if (!view)
        return false;
    *text = QByteArray(view, static_cast<qsizetype>(strnlen(view, kSize)));
    // strnlen stops at kSize even when the block holds no NUL; zeroing after the read means a
    // second take() finds an empty string.
    std::memset(view, 0, kSize);
    munmap(view, kSize);
    return true;
}

void HandoverBlock::remove() const
{
    ::unlink(QFile::encodeName(path_).constData());
}

}  // namespace platform
