#pragma once

#include <QString>

namespace platform {

// File systems take a name of at most 255 bytes (in UTF-8 here).

// The longest start of `text` whose UTF-8 form takes at most `maxBytes`, cut between two
// characters (never inside a surrogate pair).
QString cutToBytes(const QString& text, int maxBytes);

// `name` in at most `maxBytes`: its stem is cut, its extension (from the last dot, when it is
// short) kept.
QString fitFileName(const QString& name, int maxBytes = 255);

}  // namespace platform
