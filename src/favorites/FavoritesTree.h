#pragma once

#include "favorites/BookmarkFile.h"

#include <QString>

namespace favorites {

class FavoritePlaces;

// The favorites below `folder` as a bookmark tree, in menu order: folders by name, ".url"
// files by name (without ".url") and URL, links to pages by their target as a file address.
// Links to programs and unreadable shortcuts are left out.
BookmarkNode readFavoritesTree(const FavoritePlaces& places, const QString& folder);

// Writes the tree into `folder`: folders become subfolders (an existing one of the same name
// is filled), bookmarks ".url" files with safe names (a taken name gets " (2)", " (3)", …; a
// bookmark already there with the same URL is not written again). Each folder's menu-order
// record lists its old items first, then the new ones in the order of the tree. Returns the
// number of shortcuts written.
int writeFavoritesTree(const BookmarkNode& root, FavoritePlaces& places, const QString& folder, int* failed = nullptr);

// A name in `folder` that is not taken: `base` + `extension`, else `base (2)` + `extension`, …
QString freeName(const QString& folder, const QString& base, const QString& extension);

}  // namespace favorites
