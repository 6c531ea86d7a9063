#pragma once

#include <QStringList>

namespace favorites {

// The pages an "open all" command opens from `folder`: its shortcut files (not its
// subfolders, nor hidden files) in name order; ".url" files give their URL, and with
// `mostOnly` only those marked most favorite; links give their target (only without
// `mostOnly`; a link that cannot be resolved, or one to a program, is skipped). At most
// `maxWins` pages when it is not 0. An empty `folder` gives nothing.
QStringList folderPages(const QString& folder, bool mostOnly, int maxWins);

// The same for shortcut files given in the order to open them.
QStringList shortcutPages(const QStringList& paths, bool mostOnly, int maxWins);

}  // namespace favorites
