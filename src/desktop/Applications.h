#pragma once

#include "desktop/DesktopEntry.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace desktop {

class XdgTools;

// The applications the desktop knows: the entries of every applications/ folder of the data
// folders ($XDG_DATA_HOME first, then $XDG_DATA_DIRS; an entry of an earlier folder hides one
// of the same id further on), and the desktop's defaults for MIME types.
class Applications {
public:
    explicit Applications(XdgTools& tools, QStringList folders = {});

    std::optional<DesktopEntry> find(const QString& id) const;
    // Installed entries that open `mimeType`, in the order of their names; hidden ones left out.
    std::vector<DesktopEntry> forMimeType(const QString& mimeType) const;
    // The desktop's default for `mimeType` when it is installed, else nothing.
    std::optional<DesktopEntry> defaultFor(const QString& mimeType) const;
    // The entry whose program is `program` (by path or by name), for its icon.
    std::optional<DesktopEntry> forProgram(const QString& program) const;

private:
    std::vector<DesktopEntry> all() const;

    XdgTools& tools_;
    QStringList folders_;
};

}  // namespace desktop
