#pragma once

#include "settings/Settings.h"

#include <QString>

#include <optional>

namespace proxy {

// One line of an exported proxy list: "host:port@SCHEME#name" ("HTTP" for a proxy without
// a scheme). Nothing for a separator ("--" address).
std::optional<QString> exportLine(const settings::ProxyRecord& record);

// One line of an imported list, "address[@scheme][$status][&ignored][#name]" in any order
// after the address. Nothing when the line gives no proxy: an empty address, or outside
// input that would not be an address (control characters, an address with spaces).
std::optional<settings::ProxyRecord> importLine(const QString& line);

// The category as the text of an export file.
QString exportText(const settings::ProxyCategory& category);

// Imports the lines of `text` into the category: a proxy with an address already there gets
// the new name and speed, others are appended. Counts the lines taken and skipped (blank
// lines count as neither).
struct ImportCount {
    int taken = 0;
    int skipped = 0;
};
ImportCount importText(const QString& text, settings::ProxyCategory& category);

}  // namespace proxy
