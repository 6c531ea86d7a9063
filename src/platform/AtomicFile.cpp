#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace platform {

bool writeFileAtomically(const QString& path, const char* data, std::size_t size, QString* error)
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
    if (file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        const bool reported = fail();
        file.cancelWriting();
        return reported;
    }
    return file.commit() || fail();
}

}  // namespace platform
