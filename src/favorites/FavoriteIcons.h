#pragma once

#include <QIcon>

namespace favorites {

// The four images of favorites: a plain shortcut, a most-favorite shortcut, a folder and a
// most-favorite folder (the plain images with a star).
struct FavoriteIcons {
    QIcon link, mostLink, folder, mostFolder;
    static const FavoriteIcons& get();
};

}  // namespace favorites
