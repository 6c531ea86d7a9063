#pragma once

#include <QString>

#include <functional>

namespace platform {

// File systems take a name of at most 255 bytes (in UTF-8 here).

// The longest start of `text` whose UTF-8 form takes at most `maxBytes`, cut between two
// characters (never inside a surrogate pair).
QString cutToBytes(const QString& text, int maxBytes);

// `name` in at most `maxBytes`: its stem is cut, its extension (from the last dot, when it is
// short) kept.
QString fitFileName(const QString& name, int maxBytes = 255);

// stem + extension, or the first of stem[1], stem[2], … that `taken` does not claim.
QString uniqueName(const QString& stem, const QString& extension, const std::function<bool(const QString&)>& taken);

}  // namespace platform
