#pragma once

#include <QString>

namespace favorites {

// What a shortcut file says: a ".url" its URL and most-favorite mark; a ".lnk" (a symbolic
// link) its target, and whether that target is a program to start rather than a page.
struct Shortcut {
    QString url;           // empty when a link cannot be resolved
    bool most = false;     // [Paravel] MostFav=1 in a ".url"
    bool program = false;  // a link to an executable file or a ".desktop" launcher
};

Shortcut readShortcut(const QString& path);
// Whether the path's name ends in ".url" (letter case ignored).
bool isUrlName(const QString& path);

// Whether the folder carries the most-favorite mark in its "paravelfolder.mic".
bool isMostFavoriteFolder(const QString& folder);

// Writes the most-favorite mark ([Paravel] MostFav "1" or "0") into a ".url" file, keeping
// all else it holds. False for anything but an existing ".url" file, or when it could not be
// written.
bool setMostFavorite(const QString& path, bool most);
// The same mark in the folder's "paravelfolder.mic", made when missing.
bool setMostFavoriteFolder(const QString& folder, bool most);
// A new URL for an existing ".url" file, keeping all else it holds (one line: CR and LF go).
bool setShortcutUrl(const QString& path, const QString& url);

// The text of a menu item or button: a shortcut's file name loses its extension; a text
// longer than `menuSize` characters is cut to `menuSize` - 3 followed by "...". Plain text:
// the caller escapes '&' for menus.
QString itemText(const QString& name, bool shortcut, int menuSize);

// '&' doubled, so that a menu or a button shows the text as it is.
QString menuEscaped(QString text);

// A shortcut's name made fit for a file name in its folder: '\' and '/' become '-', ':'
// becomes '_', NUL and other control characters go, leading dots and blanks go; "Favorite"
// when nothing is left.
QString safeShortcutName(const QString& name);

// Writes `folder`/`name`.url with [InternetShortcut] URL=`url`, in one piece. False when the
// file could not be written.
bool writeUrlFile(const QString& path, const QString& url);

}  // namespace favorites
