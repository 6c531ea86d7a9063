#pragma once

#include "settings/Settings.h"

#include <QString>

#include <vector>

namespace proxy {

using Categories = std::vector<settings::ProxyCategory>;

// The first translation category, or the first web-proxy category that is no translation
// category; -1 when there is none.
int translatorCategory(const Categories& list);
int webProxyCategory(const Categories& list);
// Position of the proxy with exactly that address in the category, or -1.
int findProxy(const settings::ProxyCategory& category, const QString& address);
// The name of the first proxy of any category with that address; the address itself when
// none has it; "" for "".
QString nameOfAddress(const Categories& list, const QString& address);
// "Faster" … "Invalid"; out-of-range speeds read as "Invalid".
QString speedText(int speed);
// A name that begins with "--" is a separator line in the menus.
bool isSeparatorName(const QString& name);
// "name(speed)", the name cut to 50 characters.
QString menuLabel(const settings::ProxyRecord& record);
// "Use &Proxy Server", with "(name" appended and cut to 35 characters, then ")".
QString useProxyLabel(const QString& currentName);

// The proxy menu: one part per proxy-server category (as sub-menus when more than one).
struct MenuItem {
    bool separator = false;
    QString label;
    int command = 0;
    bool checked = false;
};
struct MenuPart {
    QString title;
    std::vector<MenuItem> items;
};
struct ProxyMenu {
    bool subMenus = false;
    std::vector<MenuPart> parts;
};
// Numbers the proxies of the proxy-server categories from `firstCommand` (separators take no
// number), storing each number as the record's menu index; checks the one equal to
// `defaultProxy` while a proxy is in force.
ProxyMenu buildProxyMenu(Categories& list, const QString& defaultProxy, bool inForce, int firstCommand);
// The category and position of the record with that menu index, or {-1, -1}.
std::pair<int, int> findByMenuIndex(const Categories& list, int menuIndex);

// The web-proxy and translator menus: items at command first + position (separators use up
// their position), checked when the address equals `currentPrefix`.
std::vector<MenuItem> serviceMenu(const settings::ProxyCategory& category, int firstCommand, const QString& currentPrefix);

// When the "Use Proxy Server" state is read back from the option: at most once per 10
// seconds, once per second while forced, and always for an opening menu.
class LabelClock {
public:
    void force() { forced_ = true; }
    // True when the state should be read now (seconds on any steady clock).
    bool due(double now, bool fromMenu);

private:
    bool forced_ = true;
    double last_ = -1e9;
};

}  // namespace proxy
