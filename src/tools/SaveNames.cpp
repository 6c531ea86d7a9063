#include "tools/SaveNames.h"

#include "platform/FileNames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tools::SaveNames {

namespace {

// File systems take 255 bytes a name: the stem leaves room for "[n]" and the extension, and
// for "_files" in the name of the folder a whole page's pictures go to.
constexpr int kMaxStemBytes = 200;

}  // namespace

QString fromAddress(const QString& address)
{
    QString name = address;
    name.replace('/', '\\');
    if (name.endsWith('\\'))
        name.chop(1);
    name = name.mid(name.lastIndexOf('\\') + 1);
    name.replace(':', '_');
    // Neither the query nor the part of the page ("#top") names the file.
    const int query = name.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (query >= 0)
        name.truncate(query);
    name.replace(QChar(0), '_');
    return name.isEmpty() ? QStringLiteral("index") : name;
}

Split withExtension(const QString& name, const QStringList& kept)
{
    const int dot = name.lastIndexOf('.');
    Split split{dot >= 0 ? name.left(dot) : name, dot >= 0 ? name.mid(dot).toLower() : QString()};
    if (!kept.contains(split.extension))
        split.extension = QStringLiteral(".htm");
    if (split.stem.isEmpty())
        split.stem = QStringLiteral("index");
    split.stem = platform::cutToBytes(split.stem, kMaxStemBytes);
    return split;
}

const QStringList& autoSaveExtensions()
{
    static const QStringList kept = {".htm", ".html", ".jpg", ".gif", ".shtml"};
    return kept;
}

const QStringList& quickSaveExtensions()
{
    static const QStringList kept = {".htm", ".html"};
    return kept;
}

bool isPicture(const QString& extension)
{
    return extension == QLatin1String(".jpg") || extension == QLatin1String(".gif");
}

QString unique(const QString& stem, const QString& extension, const std::function<bool(const QString&)>& taken)
{
    return platform::uniqueName(platform::cutToBytes(stem, kMaxStemBytes), extension, taken);
}

QString siteFolder(const QString& address)
{
    QString site = address.toLower();
    site.replace('\\', '/');
    const int colon = site.indexOf(':');
    if (colon >= 0)
        site = site.mid(colon + 1);
    while (site.startsWith('/'))
        site.remove(0, 1);
    const int slash = site.indexOf('/');
    if (slash >= 0)
        site.truncate(slash);
    if (site.endsWith(':'))
        site.chop(1);
    // A name of letters loses its first part ("www.") and keeps the next; a numeric address
    // keeps its whole form.
    static const QString kLetters = QStringLiteral("abcdefghijkmnopqistuvwxyz");
    if (std::any_of(site.begin(), site.end(), [](QChar c) { return kLetters.contains(c); })) {
        site = site.mid(site.indexOf('.') + 1);
        const int dot = site.indexOf('.');
        if (dot >= 0)
            site.truncate(dot);
    }
    if (site.isEmpty() || site == QLatin1String(".") || site == QLatin1String("..") || site.contains('/') ||
        site.contains(QChar(0)) || site.toUtf8().size() > 255)
        return {};
    return site;
}

QString resourceFolder(const QString& htmlPath)
{
    const QFileInfo info(htmlPath);
    return info.absolutePath() + '/' + info.completeBaseName() + QStringLiteral("_files");
}

bool occupied(const QString& htmlPath)
{
    return QFileInfo::exists(htmlPath) || QFileInfo::exists(resourceFolder(htmlPath));
}

}  // namespace tools::SaveNames
