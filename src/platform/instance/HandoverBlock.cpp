#include "platform/instance/HandoverBlock.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens (creating when asked) the block, checks it is ours and of the right size, and maps it.
char* mapBlock(const QByteArray& name, bool create)
{
    const int fd = shm_open(name.constData(), O_RDWR | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
    if (ok && st.st_size != HandoverBlock::kSize)
        ok = ftruncate(fd, HandoverBlock::kSize) == 0;
    void* view = ok ? mmap(nullptr, HandoverBlock::kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd);
    return view == MAP_FAILED ? nullptr : static_cast<char*>(view);
}

}  // namespace

QString HandoverBlock::defaultName()
{
    return QStringLiteral("/PARAVEL_MAP_FILE-%1").arg(geteuid());
}

HandoverBlock::HandoverBlock(QString name) : name_(std::move(name)) {}

bool HandoverBlock::write(const QByteArray& text) const
{
    char* view = mapBlock(name_.toLocal8Bit(), true);
    if (!view)
        return false;
    const size_t n = std::min<size_t>(static_cast<size_t>(text.size()), kSize - 1);
    std::memcpy(view, text.constData(), n);
    view[n] = '\0';
    munmap(view, kSize);
    return true;
}

bool HandoverBlock::read(QByteArray* text) const
{
    char* view = mapBlock(name_.toLocal8Bit(), true);
    if (!view)
        return false;
    *text = QByteArray(view, static_cast<qsizetype>(strnlen(view, kSize)));
    munmap(view, kSize);
    return true;
}

void HandoverBlock::remove() const
{
    shm_unlink(name_.toLocal8Bit().constData());
}

}  // namespace platform
