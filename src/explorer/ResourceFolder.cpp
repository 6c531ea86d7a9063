/*
 * Finds the folder of the bar's pages from the side-file path, and turns a page there into a file:
 * address.
 */
#include "explorer/ResourceFolder.h"

#include "language/SideFiles.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace explorer {

QString resourceFolder(const settings::SettingsStore& store, const QString& name)
{
    return QFileInfo(language::sideFilePath(store.paths().programDir, name)).absolutePath();
}

QString resourcePage(const QString& folder, const QString& name)
{
    const QFileInfo file(QDir(folder).filePath(name));
    // A missing page, or a folder with that name, gives about:blank.
    if (!file.isFile())
        return QStringLiteral("about:blank");
    return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
}

}  // namespace explorer
