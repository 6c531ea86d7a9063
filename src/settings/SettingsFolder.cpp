/*
 * Decides where a copy keeps its settings and fills a new per-user settings folder from the
 * defaults installed beside the program. choose() keeps the settings in the program folder when
 * this process may write there, or when no config home is known; otherwise it uses configHome plus
 * "paravel/". forThisUser() calls choose() with the platform's generic config location.
 * seedSettingsFolder() creates the private folder and, only while it has no Paravel.ini, copies
 * the groups and skins trees and the side files without replacing anything. Paravel.ini is copied
 * last, so once it is there the seeding counts as done.
 */
#include "settings/SettingsFolder.h"

#include "platform/PrivateFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace settings {

namespace {

QString withSlash(const QString& dir)
{
    // "a" becomes "a/", "a/" stays as it is, and an empty string becomes "/".
    return dir.endsWith('/') ? dir : dir + '/';
}

// The files and folders a new user's settings start from, as installed beside the program.
const char* const kSeedFiles[] = {"Paravel.ini", "LTUrlFilter.ini", "LTQuickSearch.ini", "LTFormData.ini",
                                  "LTLanguage.ini"};
const char* const kSeedFolders[] = {"groups", "skins"};

void copyMissing(const QString& from, const QString& to)
{
    // Copies only a regular file, and only to a target that does not exist yet. Owner-only
    // read/write is set only after a successful copy, and a failed copy is not reported.
    if (QFileInfo(from).isFile() && !QFileInfo::exists(to) && QFile::copy(from, to))
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

void copyFolderMissing(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir())
        return;
    QDir().mkpath(to);
    // Walks the whole tree below `from`, files and folders alike, without "." and "..".
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The relative part is kept: from "/p/groups" and source "/p/groups/a/b.ini", the target
        // is `to` + "/a/b.ini".
        const QString target = to + source.mid(from.size());
        // Links are not copied, whether they point to files or to folders.
        if (it.fileInfo().isSymLink())
            continue;
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            copyMissing(source, target);
    }
}

}  // namespace

bool folderWritable(const QString& dir)
{
    // Creating or replacing an entry in a folder needs both write and search permission on it.
    // access() checks both for the process's real user.
    return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

SettingsFolder SettingsFolder::choose(const QString& programDir, const QString& configHome)
{
    // An empty configHome sends the settings beside the program even when that folder is not
    // writable.
    if (folderWritable(programDir) || configHome.isEmpty())
        return {withSlash(programDir), true};
    return {withSlash(configHome) + QStringLiteral("paravel/"), false};
}

SettingsFolder SettingsFolder::forThisUser(const QString& programDir)
{
    return choose(programDir, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

bool seedSettingsFolder(const QString& programDir, const QString& settingsDir, QString* error)
{
    const QString from = withSlash(programDir);
    const QString to = withSlash(settingsDir);
    // A folder that cannot be made is the only case reported as an error.
    if (!platform::makePrivateFolder(to)) {
        if (error)
            *error = QStringLiteral("could not create %1").arg(to);
        return false;
    }
    // A Paravel.ini already present means the folder was seeded before, so nothing is copied
    // again.
    if (QFileInfo::exists(to + QStringLiteral("Paravel.ini")))
        return true;
    for (const char* name : kSeedFolders)
        copyFolderMissing(from + QLatin1String(name), to + QLatin1String(name));
    // Paravel.ini last: it marks the folder as started from.
    for (auto it = std::rbegin(kSeedFiles); it != std::rend(kSeedFiles); ++it)
        copyMissing(from + QLatin1String(*it), to + QLatin1String(*it));
    // Success means the folder exists; a single file or folder that failed to copy does not change
    // the result.
    return true;
}

}  // namespace settings
