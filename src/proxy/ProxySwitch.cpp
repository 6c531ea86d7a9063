/*
 * Switches the process-wide proxy option between direct access and a chosen proxy, keeping the
 * stored DefaultProxy, ProxyByPass and ProxyList in step. Every path ends in set, which writes one
 * ProxyOption and reports Done or Failed. choose and startUp reuse toggle, clearing the option
 * first where needed so that toggle takes its turning-on branch. currentName_ follows the stored
 * default for the menu label.
 */
#include "proxy/ProxySwitch.h"

#include "platform/InternetProxy.h"
#include "settings/SettingsStore.h"

namespace proxy {

using S = settings::Settings;

ProxySwitch::ProxySwitch(settings::SettingsStore& store, platform::InternetProxy& option)
    : store_(store), option_(option),
      currentName_(nameOfAddress(store.values().proxies, store.values().defaultProxy))
{
}

bool ProxySwitch::inForce() const
{
    return !option_.direct();
}

ProxySwitch::Result ProxySwitch::set(bool on, const QString& proxy, const QString& bypass)
{
    platform::ProxyOption o;
    if (on) {
        o.access = platform::ProxyOption::Proxy;
        o.proxy = proxy;
        o.bypass = bypass;
    }
    return option_.set(o) ? Result::Done : Result::Failed;
}

ProxySwitch::Result ProxySwitch::toggle()
{
    labelClock_.force();
    if (inForce()) {
        // The proxy the option actually holds, not the stored one, becomes the default, so a proxy
        // set outside the program is what the next toggle brings back.
        const QString inUse = option_.option().proxy;
        store_.set(&S::defaultProxy, inUse);
        currentName_ = nameOfAddress(store_.values().proxies, inUse);
        return set(false);
    }
    const S& v = store_.values();
    if (v.defaultProxy.isEmpty())
        return Result::NothingRemembered;
    return set(true, v.defaultProxy, v.proxyByPass);
}

void ProxySwitch::remember(const QString& address, int category)
{
    const auto& list = store_.values().proxies;
    store_.set(&S::defaultProxy, address);
    currentName_ = nameOfAddress(list, address);
    if (category >= 0 && category < static_cast<int>(list.size())) {
        store_.set(&S::proxyByPass, list[static_cast<size_t>(category)].byPass);
        store_.set(&S::proxyList, category);
    }
}

ProxySwitch::Result ProxySwitch::choose(int menuIndex)
{
    const auto [c, p] = findByMenuIndex(store_.values().proxies, menuIndex);
    if (c < 0)
        return Result::Done;
    const QString old = store_.values().defaultProxy;
    const settings::ProxyRecord record = store_.values().proxies[size_t(c)].proxies[size_t(p)];
    remember(record.address, c);
    // This replaces the name nameOfAddress found, which comes from the first record of any
    // category with that address and may belong to another entry.
    currentName_ = record.name;
    if (!inForce())
        return toggle();
    labelClock_.force();
    // The option is cleared first, and a Failed result is returned as is. Choosing the address
    // already in force stops here with the proxy off; otherwise toggle now sees direct access and
    // turns the new default on.
    if (const Result r = set(false); r != Result::Done || record.address == old)
        return r;
    return toggle();
}

ProxySwitch::Result ProxySwitch::applyDialog(const DialogChoice& choice)
{
    labelClock_.force();
    store_.requestSave();
    const QString proxy = choice.proxy.trimmed().toLower();
    // A proxy string beginning with '-' is stored but never switched on.
    const bool usable = !proxy.startsWith(QLatin1Char('-'));
    store_.set(&S::defaultProxy, proxy);
    currentName_ = nameOfAddress(store_.values().proxies, proxy);

    const auto keepChoice = [&] {
        const auto& list = store_.values().proxies;
        if (choice.category < 0 || choice.category >= static_cast<int>(list.size()))
            return;
        store_.set(&S::proxyList, choice.category);
        QString bypass = list[size_t(choice.category)].byPass;
        // Example: a category bypass of "intranet" becomes "intranet <local>"; a bypass that
        // already has <local> is kept as it is.
        if (!bypass.contains(QLatin1String("<local>")))
            bypass += QLatin1String(" <local>");
        store_.set(&S::proxyByPass, bypass);
    };
    if (!proxy.isEmpty() && choice.useProxy && usable) {
        keepChoice();
        return set(true, proxy, store_.values().proxyByPass);
    }
    if (!inForce() && usable) {
        keepChoice();
    } else {
        const QString inUse = option_.option().proxy;
        store_.set(&S::defaultProxy, inUse);
        currentName_ = nameOfAddress(store_.values().proxies, inUse);
    }
    return set(false);
}

ProxySwitch::Result ProxySwitch::startUp()
{
    const S& v = store_.values();
    // The system's option is left as it is for a proxy on this computer (a local filter the
    // user runs), but the program's own choice holds all the same: a proxy in force at the
    // last close is in force again, from the first page on.
    const bool local =
        v.defaultProxy.contains(QLatin1String("127.0.0.1")) || v.defaultProxy.contains(QLatin1String("localhost"));
    // Clearing first makes the toggle below take its turning-on branch for a proxy that is not on
    // this computer.
    if (!local && v.enableProxy != -1 && !v.defaultProxy.isEmpty())
        set(false);
    if (v.enableProxy == 1 && !v.defaultProxy.isEmpty())
        return toggle();
    return Result::Done;
}

}  // namespace proxy
