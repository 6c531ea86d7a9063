#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace downloads {

// How a downloaded file is named on disk: the server's name made safe, a free name beside the
// files already there, and the name it carries while it is still being written.
class DownloadNames {
public:
    // The last path element of a name a server or an address gave, without control characters,
    // surrounding blanks or leading dots and blanks (never hidden, never "." or ".."), cut to
    // 240 bytes on a character boundary with its extension kept; "download" when nothing is left.
    static QString clean(const QString& serverName);

    // `name` when neither it nor its partial file is taken, else "base (n).ext" with the
    // smallest free n. `taken` says whether a file name is already in use.
    static QString available(const QString& name, const std::function<bool(const QString&)>& taken);

    // The name under which an unfinished file is written.
    static QString partial(const QString& name) { return name + QStringLiteral(".part"); }
    // Where downloads go: the desktop's download folder, else the home folder (not made here).
    static QString folder();

    // Whether `path` is taken: a file, a folder, or a link, even one to nothing (writing
    // through it would put the bytes wherever it points).
    static bool taken(const QString& path);
};

// When a download is handed to an outside download program, and its command line.
class DownloadToolRules {
public:
    // True when the address is one the tool takes: an address with a query only when it has
    // ".jsp?"; its extension (after the last ".", no "/" in it) not a page's (.HTM, .HTML,
    // .ASP) and found in `extensions` (";"-separated, "?" matches any one character).
    static bool takes(const QString& address, const QString& extensions);

    // The program and its arguments: the tool's command split into words (quotes group
    // words; no shell runs it), the address as the last argument. Empty for an empty command.
    static QStringList commandLine(const QString& toolCommand, const QString& address);
};

}  // namespace downloads
