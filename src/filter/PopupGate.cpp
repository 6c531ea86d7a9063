/*
 * Decides pop-up blocking by reading the settings store on each call, so a changed switch counts
 * at once, while the compiled pop-up list changes only at reload.
 */
#include "filter/PopupGate.h"

#include "settings/SettingsStore.h"

namespace filter {

PopupGate::PopupGate(settings::SettingsStore& store) : store_(store)
{
    reload();
}

void PopupGate::reload()
{
    popups_.compile(store_.values().popups);
}

bool PopupGate::listed(const QString& url) const
{
    return store_.values().enablePop && !url.isEmpty() && url != QLatin1String("about:blank") && popups_.listed(url);
}

NavigationVerdict PopupGate::judge(const NavigationFacts& f) const
{
    using Load = NavigationVerdict::Load;
    const settings::Settings& s = store_.values();
    NavigationVerdict v;
    // An empty or about:blank address is not judged: the verdict keeps its defaults, with
    // Load::Unchanged.
    if (f.url.isEmpty() || f.url == QLatin1String("about:blank"))
        return v;
    // The pop-up list, for every navigation of every window.
    if (s.enablePop) {
        if (popups_.listed(f.url)) {
            v.blocked = true;
            v.load = Load::Idle;
            return v;
        }
        v.load = Load::Starting;
    }
    // The duplicate filter, for the first navigation of a window a page opened.
    if (s.enableDupFilter && f.duplicateChecks > 0 && !f.blocked && f.openedByPage) {
        v.checkUsed = true;
        if (f.duplicateTab >= 0) {
            v.blocked = true;
            v.load = Load::Idle;
            v.checksCleared = true;
            v.returnTab = f.duplicateTab;
            // With duplicateTab 2 the window is blocked and tab 2 is activated when it closes; if
            // the window was meant for the front, tab 2 comes forward at once instead.
            if (f.wantsFront && f.goesToFront) {
                v.activateDuplicate = true;
                v.returnTab = -1;
            }
            return v;
        }
        v.load = Load::Starting;
    }
    return v;
}

void PopupGate::autoFilterDeciding(bool deciding)
{
    store_.values().inAutoFilter = deciding;
    store_.writeKey(&settings::Settings::inAutoFilter);
}

}  // namespace filter
