#pragma once

#include <QByteArray>
#include <QString>

namespace tools {

// The first line of a quick-saved page, naming the address it came from.
namespace SavedPageHeader {

// The line itself. The address is written percent-encoded, so no address can end the comment.
QByteArray line(const QString& address);
// The page with the line at its start, exactly once.
QByteArray prepend(const QByteArray& html, const QString& address);
// Puts the line at the start of the saved file (replacing it in one piece); false when the
// file could not be read or written. File work: call it off the user-interface thread.
bool addTo(const QString& path, const QString& address);

}  // namespace SavedPageHeader

}  // namespace tools
