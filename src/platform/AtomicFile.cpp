#include "platform/AtomicFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace platform {

bool writeFileAtomically(const QString& path, const char* data, std::size_t size, QString* error, FileAccess access)
{
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    // Unbuffered, so that a short write (a full disk) shows in write()'s count: with a
    // buffer, the flush inside commit() loses it and the truncated file is renamed into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    if (access == FileAccess::OwnerOnly)  // the new file, before a byte is in it
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    errno = 0;
    if (file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        // The device's own text is "Unknown error" after a short write; the system's says why.
        const int code = errno;
        fail();
        if (error && code != 0)
            *error = QString::fromLocal8Bit(std::strerror(code));
        file.cancelWriting();
        return false;
    }
    return file.commit() || fail();
}

}  // namespace platform
