#pragma once

#include <QString>

namespace platform {

// When `text` ends in ".url" (without regard to case when `anyCase`), the `URL` value of its
// [InternetShortcut] section (at most 2,099 characters); otherwise `text` itself.
QString resolveShortcut(const QString& text, bool anyCase);

}  // namespace platform
