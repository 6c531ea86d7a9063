/*
 * Picks a per-user folder for the single-instance files and accepts a path only when lstat shows a
 * real directory owned by the effective user with no group or other permissions.
 */
#include "platform/instance/RuntimeDir.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool isPrivateDir(const QString& dir)
{
    struct stat st {};
    const QByteArray path = QFile::encodeName(dir);
    // lstat, so a symlink at the path is not followed and is refused.
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString privateRuntimeDir()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateDir(QFile::decodeName(xdg)))
        return QFile::decodeName(xdg);
    const QString fallback = QStringLiteral("/tmp/paravel-%1").arg(geteuid());
    // The result of mkdir is ignored: a folder that already exists is fine, and the check below
    // decides either way.
    mkdir(QFile::encodeName(fallback).constData(), 0700);
    return isPrivateDir(fallback) ? fallback : QString();
}

}  // namespace platform
