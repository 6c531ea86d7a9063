/*
 * Pure helpers that turn the stored proxy categories into menu models, labels and look-ups.
 * buildProxyMenu alone writes to the list: it stamps each proxy-server record with a menu index,
 * which findByMenuIndex reads back to turn a clicked command into a record.
 */
#include "proxy/ProxyRules.h"

#include "proxy/ProxyTexts.h"
#include "ui/PlainText.h"

#include <algorithm>

namespace proxy {

int translatorCategory(const Categories& list)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].translation != 0)
            return static_cast<int>(i);
    return -1;
}

int webProxyCategory(const Categories& list)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type != 0 && list[i].translation == 0)
            return static_cast<int>(i);
    return -1;
}

int findProxy(const settings::ProxyCategory& category, const QString& address)
{
    for (size_t i = 0; i < category.proxies.size(); ++i)
        if (category.proxies[i].address == address)
            return static_cast<int>(i);
    return -1;
}

QString nameOfAddress(const Categories& list, const QString& address)
{
    if (address.isEmpty())
        return QString();
    for (const settings::ProxyCategory& c : list)
        if (const int i = findProxy(c, address); i >= 0)
            return c.proxies[static_cast<size_t>(i)].name;
    // No category knows the address, so the address itself serves as the name shown.
    return address;
}

QString speedText(int speed)
{
    // Speeds outside 0..5 fall back to index 0, so speed 9 shows the same text as speed 0.
    return proxyText(kSpeeds[speed >= 0 && speed <= 5 ? speed : 0]);
}

bool isSeparatorName(const QString& name)
{
    return name.startsWith(QLatin1String("--"));
}

QString menuLabel(const settings::ProxyRecord& record)
{
    return ui::menuText(record.name.left(50)) + QLatin1Char('(') + speedText(record.speed) + QLatin1Char(')');
}

QString useProxyLabel(const QString& currentName)
{
    const QString label = proxyText(kUseProxyLabel);
    if (currentName.isEmpty())
        return label;
    // Cut as written, then '&' of the name escaped so that it shows as it is.
    const QString cut = (label + QLatin1Char('(') + currentName).left(35);
    // Only a translated label of 35 or more characters ends up here, because the label plus '(' is
    // otherwise always longer than the label.
    if (cut.size() <= label.size())
        return cut + QLatin1Char(')');
    // Example: with the 17-character label, a 21-character name keeps its first 17 characters, and
    // only that name part is escaped.
    return label + QLatin1Char('(') + ui::menuText(cut.mid(label.size() + 1)) + QLatin1Char(')');
}

ProxyMenu buildProxyMenu(Categories& list, const QString& defaultProxy, bool inForce, int firstCommand)
{
    ProxyMenu menu;
    // Only categories of type 0 are proxy servers; two or more of them make each one its own
    // sub-menu.
    const auto servers = std::count_if(list.begin(), list.end(), [](const auto& c) { return c.type == 0; });
    menu.subMenus = servers > 1;
    int k = 0;
    for (settings::ProxyCategory& c : list) {
        if (c.type != 0)
            continue;
        MenuPart part{c.name, {}};
        for (settings::ProxyRecord& p : c.proxies) {
            if (isSeparatorName(p.name)) {
                // Separators get no menu index and keep whatever index they held, so
                // findByMenuIndex skips them by name.
                part.items.push_back({true, {}, 0, false});
                continue;
            }
            part.items.push_back({false, menuLabel(p), firstCommand + k, inForce && p.address == defaultProxy});
            // Example: with firstCommand 100 and categories [a, --, b] and [c], records a, b and c
            // get commands 100, 101 and 102 and menu indexes 0, 1 and 2.
            p.menuIndex = k++;
        }
        menu.parts.push_back(std::move(part));
    }
    return menu;
}

std::pair<int, int> findByMenuIndex(const Categories& list, int menuIndex)
{
    for (size_t c = 0; c < list.size(); ++c) {
        if (list[c].type != 0)
            continue;
        for (size_t p = 0; p < list[c].proxies.size(); ++p)
            if (list[c].proxies[p].menuIndex == menuIndex && !isSeparatorName(list[c].proxies[p].name))
                return {static_cast<int>(c), static_cast<int>(p)};
    }
    return {-1, -1};
}

std::vector<MenuItem> serviceMenu(const settings::ProxyCategory& category, int firstCommand, const QString& currentPrefix)
{
    std::vector<MenuItem> items;
    for (size_t i = 0; i < category.proxies.size(); ++i) {
        const settings::ProxyRecord& p = category.proxies[i];
        // Separators still use up their position, so subtracting firstCommand from a command gives
        // the record's position.
        if (isSeparatorName(p.name))
            items.push_back({true, {}, 0, false});
        else
            items.push_back({false, menuLabel(p), firstCommand + static_cast<int>(i),
                             !currentPrefix.isEmpty() && p.address == currentPrefix});
    }
    return items;
}

bool LabelClock::due(double now, bool fromMenu)
{
    // The first call is always due, because last_ starts far in the past and forced_ starts true.
    // Example: with last_ 5 and now 12, the call is due only while forced (7 ≥ 1 but 7 < 10).
    if (fromMenu || now - last_ >= (forced_ ? 1.0 : 10.0)) {
        last_ = now;
        forced_ = false;
        return true;
    }
    return false;
}

}  // namespace proxy
