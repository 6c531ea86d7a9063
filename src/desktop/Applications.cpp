/*
 * Lists and looks up desktop application entries across an ordered list of folders. all() walks
 * every folder recursively and turns each file's relative path into an id; the first file seen for
 * an id wins, so earlier folders hide later ones. forMimeType and forProgram filter that list,
 * find goes straight to the file an id names, and defaultFor asks XdgTools for an id and resolves
 * it with find.
 */
#include "desktop/Applications.h"

#include "desktop/XdgTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace desktop {

// An empty list falls back to Qt's standard applications folders, whose order gives the precedence
// used by all() and find().
Applications::Applications(XdgTools& tools, QStringList folders)
    : tools_(tools),
      folders_(folders.isEmpty() ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation) : folders)
{
}

std::vector<DesktopEntry> Applications::all() const
{
    std::vector<DesktopEntry> out;
    QSet<QString> seen;
    for (const QString& folder : folders_) {
        const QDir root(folder);
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // For example <folder>/kde/foo.desktop gets the id "kde-foo.desktop".
            const QString id = root.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            // The id is marked seen before the hidden check, so a hidden entry in an earlier
            // folder still hides one of the same id further on.
            if (seen.contains(id))
                continue;
            seen.insert(id);
            if (auto e = DesktopEntry::read(path, id); e && !e->hidden)
                out.push_back(*e);
        }
    }
    return out;
}

std::optional<DesktopEntry> Applications::find(const QString& id) const
{
    // Rejecting ".." keeps the lookup inside the folders.
    if (id.isEmpty() || id.contains(QLatin1String("..")))
        return std::nullopt;
    for (const QString& folder : folders_) {
        // "a-b-c.desktop" may be a/b-c.desktop: the id's dashes are tried as folders too.
        QStringList candidates{id};
        // Each candidate swaps a single dash: "a-b-c.desktop" gives "a-b-c.desktop",
        // "a/b-c.desktop" and "a-b/c.desktop", never "a/b/c.desktop".
        for (int i = id.indexOf(QLatin1Char('-')); i >= 0; i = id.indexOf(QLatin1Char('-'), i + 1)) {
            QString c = id;
            c[i] = QLatin1Char('/');
            candidates << c;
        }
        for (const QString& c : candidates) {
            const QString path = folder + QLatin1Char('/') + c;
            if (QFileInfo(path).isFile()) {
                auto e = DesktopEntry::read(path, id);
                // The first existing file ends the search even when it is hidden or unreadable,
                // matching the hiding rule of all().
                return e && !e->hidden ? e : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

std::vector<DesktopEntry> Applications::forMimeType(const QString& mimeType) const
{
    std::vector<DesktopEntry> out;
    for (DesktopEntry& e : all()) {
        if (e.mimeTypes.contains(mimeType, Qt::CaseInsensitive) && e.installed())
            out.push_back(std::move(e));
    }
    // A stable sort keeps folder order among entries with equal names.
    std::stable_sort(out.begin(), out.end(), [](const DesktopEntry& a, const DesktopEntry& b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return out;
}

std::optional<DesktopEntry> Applications::defaultFor(const QString& mimeType) const
{
    auto e = find(tools_.defaultFor(mimeType));
    return e && e->installed() ? e : std::nullopt;
}

std::optional<DesktopEntry> Applications::forProgram(const QString& program) const
{
    if (program.isEmpty())
        return std::nullopt;
    const QString wanted = QFileInfo(program).fileName();
    for (const DesktopEntry& e : all()) {
        const auto command = e.launch();
        if (!command)
            continue;
        // A bare Exec program "foo" matches a requested "/usr/bin/foo" by file name; the first
        // match in all() order is returned.
        if (command->program == program || QFileInfo(command->program).fileName() == wanted)
            return e;
    }
    return std::nullopt;
}

}  // namespace desktop
