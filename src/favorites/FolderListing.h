#pragma once

#include "favorites/MenuOrder.h"

#include <QString>

#include <vector>

namespace favorites {

// A subfolder or a shortcut (".url" or ".lnk") of a favorites folder.
struct FavoriteEntry {
    QString name;  // the file or folder name
    QString path;  // full path; a folder's ends in '/'
    bool folder = false;
};

// The subfolders and shortcuts of `folder` as its menu shows them: first the items its
// menu-order record names, in their order (a name matches without regard to letter case;
// an entry naming nothing that exists is passed over); then the other subfolders sorted
// with letter case; then the other shortcuts sorted without. Hidden entries (names starting
// with '.') are left out unless `showHidden`, hidden files always. A folder that cannot be
// listed gives nothing.
std::vector<FavoriteEntry> listFolder(const QString& folder, const std::vector<OrderEntry>& order, bool showHidden);

// Whether the file name is a shortcut: ".url" or ".lnk", letter case ignored.
bool isShortcutName(const QString& name);

}  // namespace favorites
