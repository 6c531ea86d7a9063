#pragma once

#include <QString>

#include <string>

namespace settings {

// Profile files hold UTF-8 text; the program holds QString.
inline QString fromProfile(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string toProfile(const QString& s) { return s.toStdString(); }
inline std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace settings
