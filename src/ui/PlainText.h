#pragma once

#include <QString>

namespace ui {

// Texts that come from pages or files (titles, addresses, names) are data. These put them
// into widgets so that they show exactly as written.

// For a menu item, a tab or a button: '&' shows as '&' and never makes a mnemonic key.
QString menuText(const QString& text);

// For a tooltip: shown as plain text even when it looks like markup.
QString plainToolTip(const QString& text);

}  // namespace ui
