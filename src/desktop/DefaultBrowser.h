#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

class XdgTools;

// Paravel as the desktop's default browser, through the desktop's own tools (xdg-settings,
// xdg-mime), which write the user's mimeapps.list: its desktop entry becomes the handler of
// web pages, .url shortcuts, web archives and the http, https, ftp and file schemes, and the
// browser that was the default before is remembered so that it can be put back.
class DefaultBrowser {
public:
    static constexpr const char* kEntryId = "paravel.desktop";

    // `programDir` holds the entry's template and icon beside the program; `program` is the
    // executable the entry starts.
    DefaultBrowser(XdgTools& tools, QString programDir, QString program);

    static QStringList handledTypes();

    // The user's own copy of the entry ($XDG_DATA_HOME/applications) with its Exec line
    // naming this program, and its icon; made when it is missing or names another program.
    bool installForUser();
    // The desktop's default browser now (a desktop entry id), or empty.
    QString currentBrowser();
    // Makes Paravel the default; returns what to remember as the previous browser: the one
    // found now, or `remembered` when that is Paravel itself (a second registration) or none.
    QString makeDefault(const QString& remembered);
    // Puts the remembered browser back for every type Paravel took; nothing without one.
    bool restore(const QString& remembered);

    // The Exec line's program, quoted when the path needs it.
    static QString execProgram(const QString& path);

private:
    bool setHandler(const QString& entry);

    XdgTools& tools_;
    QString programDir_;
    QString program_;
};

}  // namespace desktop
