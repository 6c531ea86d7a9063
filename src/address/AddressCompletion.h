#pragma once

#include <QString>
#include <QStringList>

namespace address {

// Whether typed text completes to an address: it begins the address, or the address without
// its scheme ("http://"), or without its scheme and a leading "www.", in any letter case.
bool completesTo(const QString& text, const QString& address);

// The addresses offered while `text` is typed: the typed addresses first, in their list order,
// then the history store's; each address once (without regard to case or a final '/'), at
// most `limit`. Blank text offers nothing.
QStringList addressCompletions(const QString& text, const QStringList& typed, const QStringList& history, int limit);

}  // namespace address
