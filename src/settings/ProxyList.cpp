/*
 * Loads and saves proxy categories, each in a section named by its index. Loading stops at the
 * first section without a CategoryName and then appends a web-proxy preset and a translation
 * preset when the list lacks either. Saving rewrites the sections by the same index, so a saved
 * list loads back in the same order.
 */
#include "settings/ProxyList.h"

#include "settings/Text.h"

#include <algorithm>

namespace settings {

const char* const kTranslationServicePrefix = "https://translate.example.org/translate?url=";
const char* const kTranslatorName = "Read World";

namespace {

// Index 0 has no number: 0 gives Proxy, 2 gives Proxy2.
std::string sectionFor(size_t index)
{
    return index == 0 ? std::string("Proxy") : numbered("Proxy", static_cast<int>(index));
}

ProxyCategory loadCategory(const platform::PrivateProfile& ini, const std::string& section)
{
    ProxyCategory c;
    for (int n = 1;; ++n) {
        const std::string address = ini.readString(section, numbered("p", n), "");
        if (address.empty())
            break;
        ProxyRecord p;
        p.address = fromProfile(address);
        // A missing speed reads as 3, and a missing name falls back to the raw address.
        p.speed = ini.readInt(section, numbered("ps", n), 3);
        p.name = fromProfile(ini.readString(section, numbered("pn", n), address));
        c.proxies.push_back(p);
    }
    c.byPass = fromProfile(ini.readString(section, "ProxyByPass", "<local>"));
    c.type = ini.readInt(section, "ProxyType", 0);
    c.translation = ini.readInt(section, "Translation", 0);
    // loadProxies reaches here only when CategoryName is non-empty, so the fallback to the
    // section's name does not apply on that path.
    c.name = fromProfile(ini.readString(section, "CategoryName", section));
    return c;
}

}  // namespace

std::vector<ProxyCategory> loadProxies(const platform::PrivateProfile& ini)
{
    std::vector<ProxyCategory> list;
    for (size_t i = 0; !ini.readString(sectionFor(i), "CategoryName", "").empty(); ++i)
        list.push_back(loadCategory(ini, sectionFor(i)));

    // A web-proxy category has a non-zero type and zero translation; translator categories do not
    // count.
    const bool hasWebProxies = std::any_of(list.begin(), list.end(),
                                           [](const ProxyCategory& c) { return c.type != 0 && c.translation == 0; });
    if (!hasWebProxies)
        list.push_back(ProxyCategory{QStringLiteral("Web Proxy"), QString(), 1, 0, {}});

    const bool hasTranslators =
        std::any_of(list.begin(), list.end(), [](const ProxyCategory& c) { return c.translation != 0; });
    if (!hasTranslators) {
        // The fields go in declaration order: name, address, speed 4. The category below sets
        // byPass to an empty string instead of the member's default, with type 1 and translation
        // 1.
        ProxyRecord reader{QString::fromUtf8(kTranslatorName), QString::fromUtf8(kTranslationServicePrefix), 4};
        list.push_back(ProxyCategory{QStringLiteral("Translation"), QString(), 1, 1, {reader}});
    }
    return list;
}

void saveProxies(const std::vector<ProxyCategory>& categories, platform::PrivateProfile& ini)
{
    size_t i = 0;
    for (; i < categories.size(); ++i) {
        const ProxyCategory& c = categories[i];
        const std::string section = sectionFor(i);
        // The section is cleared first, so keys left by an older, longer category cannot be read
        // back after the last one written here.
        ini.removeSection(section);
        int n = 1;
        for (const ProxyRecord& p : c.proxies) {
            if (p.address.isEmpty())
                continue;  // an empty address would end the category at the next load
            ini.writeString(section, numbered("p", n), toProfile(p.address));
            ini.writeInt(section, numbered("ps", n), p.speed);
            ini.writeString(section, numbered("pn", n), toProfile(p.name));
            ++n;
        }
        // An empty name would end the whole list at the next load.
        ini.writeString(section, "CategoryName", c.name.isEmpty() ? section : toProfile(c.name));
        ini.writeString(section, "ProxyByPass", toProfile(c.byPass));
        ini.writeInt(section, "ProxyType", c.type);
        ini.writeInt(section, "Translation", c.translation);
    }
    // i now equals the category count. Loading stops at the first section without CategoryName, so
    // erasing this one ends the list.
    ini.removeSection(sectionFor(i));
    ini.removeKey("Settings", "WebProxy");
    ini.removeKey("Settings", "WebProxySP");
    ini.removeSection("WebProxy");
}

}  // namespace settings
