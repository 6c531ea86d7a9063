#pragma once

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

namespace settings {

// The translation service the preset translator category points at; the page address is
// appended to it.
extern const char* const kTranslationServicePrefix;
extern const char* const kTranslatorName;  // "Read World"

// Sections Proxy, Proxy1, Proxy2, …: one category each, read while `CategoryName` is present.
// After loading, the list holds at least one web-proxy and one translation category.
std::vector<ProxyCategory> loadProxies(const platform::PrivateProfile& ini);

// Rewrites each category's section whole, erases the section after the last, and removes
// the old `WebProxy` keys and section that nothing reads any more.
void saveProxies(const std::vector<ProxyCategory>& categories, platform::PrivateProfile& ini);

}  // namespace settings
