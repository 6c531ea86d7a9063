#pragma once

#include <QString>

namespace page {

// The scheme an address would have once the engine reads it, in small letters: blanks and
// control characters at either end and tabs and line breaks inside do not count, as the
// engine's own parser skips them. Empty when the text has no scheme.
QString schemeOf(const QString& text);

// Whether an address opens a local file: a drive letter and colon, a "file" address in any
// letter case, a path from the root, the home folder or the current folder, and any of these
// inside "view-source:".
bool isLocalFileAddress(const QString& text);

// Whether a text dropped onto a page (its tab or its page area) may go there. A script
// address never may, whatever its letter case or the blanks around it; a "data:" address
// may not replace a page that shows a site (`targetPage` is the address the page shows,
// empty for a new window).
bool dropRefused(const QString& text, const QString& targetPage);

}  // namespace page
