#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tools {

// How saved pages are named and where they go.
namespace SaveNames {

// The file name an address gives: its last path element, ':' made '_', cut at '?'. An
// address with no such element gives "index".
QString fromAddress(const QString& address);

struct Split {
    QString stem;
    QString extension;  // with its dot, lower case
};
// Splits the extension off a name; one not in `kept` becomes ".htm".
Split withExtension(const QString& name, const QStringList& kept);
// What Auto Save keeps (pages and pictures) and what Quick Save keeps (pages only).
const QStringList& autoSaveExtensions();
const QStringList& quickSaveExtensions();
bool isPicture(const QString& extension);

// stem + extension, or the first of stem[1], stem[2], … that is not taken.
QString unique(const QString& stem, const QString& extension, const std::function<bool(const QString&)>& taken);

// The folder name of a page's site: "www.name.tld" gives "name", a numeric host keeps its
// form. Empty when the address gives no name that is safe as one folder inside the save
// folder (empty, "." or "..", or holding '/' or NUL).
QString siteFolder(const QString& address);

// The folder of "<stem>_files" beside a page saved as `htmlPath`.
QString resourceFolder(const QString& htmlPath);
// A page may not be saved as `htmlPath` when a file is there, or the picture folder another
// saved page has ("index.htm" and "index.html" share "index_files").
bool occupied(const QString& htmlPath);

}  // namespace SaveNames

}  // namespace tools
