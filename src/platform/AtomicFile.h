#pragma once

#include <QString>

#include <cstddef>

namespace platform {

// Who may read a file the program writes: its own settings and records are the user's alone;
// what the user makes for others (a saved page, an exported list) follows the user's umask.
enum class FileAccess { Shared, OwnerOnly };

// Replaces the file at `path` with `size` bytes in one piece: they go to a temporary file
// beside it that is renamed over the old one only when every byte was written. False when
// that failed; the old file is then as it was, and `error` (when given) says why.
bool writeFileAtomically(const QString& path, const char* data, std::size_t size, QString* error = nullptr,
                         FileAccess access = FileAccess::Shared);

}  // namespace platform
