#pragma once

#include "proxy/ProxyRules.h"

namespace platform {
class InternetProxy;
}
namespace settings {
class SettingsStore;
}

namespace proxy {

// Switching the process-wide proxy: on and off, to a proxy of the menu, after the Set Proxy
// Server dialog, and at start-up. DefaultProxy outlives a switch to direct access, so the next
// switch brings it back.
class ProxySwitch {
public:
    enum class Result { Done, NothingRemembered, Failed };

    ProxySwitch(settings::SettingsStore& store, platform::InternetProxy& option);

    // "Use Proxy Server": off when a proxy is in force (remembering it), else on with
    // DefaultProxy and ProxyByPass.
    Result toggle();
    // A proxy of the menu, by the menu index its record got when the menu was built (an index
    // no record has is ignored). Choosing the proxy in force turns the proxy off.
    Result choose(int menuIndex);

    // What the Set Proxy Server dialog leaves when closed with OK.
    struct DialogChoice {
        QString proxy;        // the proxy string of the dialog
        int category = 0;     // the proxy-server category it was chosen in
        bool useProxy = false;
    };
    Result applyDialog(const DialogChoice& choice);

    // Start-up: EnableProxy = 1 turns DefaultProxy on again, unless it is on this computer.
    Result startUp();

    QString currentName() const { return currentName_; }
    bool inForce() const;
    LabelClock& labelClock() { return labelClock_; }

private:
    Result set(bool on, const QString& proxy = {}, const QString& bypass = {});
    void remember(const QString& address, int category);

    settings::SettingsStore& store_;
    platform::InternetProxy& option_;
    QString currentName_;
    LabelClock labelClock_;
};

}  // namespace proxy
