#pragma once

#include "desktop/LaunchCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace desktop {

// One application entry of the desktop (a .desktop file): what the menus show of it and how
// it starts.
struct DesktopEntry {
    QString id;    // "org.example.Mail.desktop": the file's path under applications/, '/' as '-'
    QString file;  // where it was read
    QString name;
    QString exec;
    QString tryExec;
    QString icon;
    QStringList mimeTypes;
    QStringList categories;
    bool hidden = false;     // deleted by the user: as if it were not there
    bool noDisplay = false;  // not for menus, but it may still handle types

    // Reads the [Desktop Entry] group of a file; nothing when it is not an application entry
    // with an Exec line (or the file cannot be read).
    static std::optional<DesktopEntry> read(const QString& file, const QString& id);
    // The value escapes of the format undone: \s \n \t \r \\.
    static QString unescape(const QString& value);

    // Its Exec line for these targets (addresses or files).
    std::optional<LaunchCommand> launch(const QList<QUrl>& targets = {}) const;
    // Whether its program can be found (TryExec, else the Exec line's program).
    bool installed() const;
    // Whether its Exec line takes addresses (%u %U) and not local files only.
    bool takesUrls() const;
};

}  // namespace desktop
