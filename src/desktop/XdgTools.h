#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

// The desktop's own command-line tools (xdg-mime, xdg-settings, update-desktop-database),
// run as programs with their arguments and waited for.
class XdgTools {
public:
    struct Result {
        bool ok = false;  // started, ended by itself with exit code 0
        QString output;   // its standard output, trimmed
    };
    virtual ~XdgTools() = default;
    virtual Result run(const QString& program, const QStringList& arguments);

    // The desktop entry id the desktop opens a MIME type or scheme with ("x-scheme-handler/mailto");
    // empty when there is none.
    QString defaultFor(const QString& mimeType);
};

}  // namespace desktop
