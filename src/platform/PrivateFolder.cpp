/*
 * Creates a folder with its parents, then narrows it to the owner's read, write and enter rights.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace platform {

bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    const QFileInfo info(path);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    // A folder owned by someone else, or one already closed to others, is left as it is and still
    // counts as made.
    if (info.ownerId() != ::geteuid() || !(info.permissions() & others))
        return true;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace platform
