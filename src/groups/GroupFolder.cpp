/*
 * Treats one directory as the list of groups: every readable file matching "*.cgp" is a group,
 * named by its file name without the extension. The constructor makes sure the path ends in '/',
 * so fileOf can simply concatenate. names() returns the sorted list, and rename, createEmpty and
 * remove act directly on the files. groupItemText formats a group's entry in the Groups menu.
 */
#include "groups/GroupFolder.h"

#include "ui/PlainText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace groups {

GroupFolder::GroupFolder(QString folder) : folder_(std::move(folder))
{
    // An empty folder stays empty, so fileOf then gives a bare relative name such as "name.cgp".
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
}

bool GroupFolder::ensureExists() const
{
    return QDir().mkpath(folder_);
}

QStringList GroupFolder::names() const
{
    QDir dir(folder_);
    dir.setNameFilters({QStringLiteral("*.cgp")});
    // Hidden group files are listed; unreadable ones are skipped.
    dir.setFilter(QDir::Files | QDir::Readable | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList out;
    for (const QString& file : dir.entryList()) {
        // The cap matches the command id ranges, so no listed group lacks an id.
        if (out.size() == kMaxGroups)
            break;
        // Removes the four characters of ".cgp".
        out << file.chopped(4);
    }
    return out;
}

bool GroupFolder::acceptableName(const QString& name)
{
    // Rejects anything that would leave the folder or name it: a '/', a NUL, "." and "..".
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

bool GroupFolder::rename(const QString& from, const QString& to) const
{
    if (!acceptableName(to))
        return false;
    // The same name succeeds without touching the file.
    if (from.compare(to, Qt::CaseSensitive) == 0)
        return true;
    // A name that differs only in letter case is the same group on a folder that ignores
    // case; anything else already there is another group and is never overwritten.
    if (QFileInfo::exists(fileOf(to)) && from.compare(to, Qt::CaseInsensitive) != 0)
        return false;
    return QFile::rename(fileOf(from), fileOf(to));
}

void GroupFolder::createEmpty(const QString& name) const
{
    QFile file(fileOf(name));
    // NewOnly makes the open fail on an existing file, which keeps its content.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.close();
}

bool GroupFolder::remove(const QString& name) const
{
    return QFile::remove(fileOf(name));
}

QString groupItemText(int k, const QString& name)
{
    // Example: k = 0 gives the prefix "1. ".
    return QString::number(k + 1) + QStringLiteral(". ") + ui::menuText(name);
}

}  // namespace groups
