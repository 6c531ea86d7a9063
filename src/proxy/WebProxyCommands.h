#pragma once

#include "command/CommandRouter.h"
#include "proxy/ProxyRules.h"

#include <QObject>

#include <functional>

class QMenu;

namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace page {
class CParavelView;
}
namespace settings {
class SettingsStore;
}

namespace proxy {

// The active window's web proxy or translator: Use Web Proxy/Translate, the "Web
// Proxy(Current Window)" and "Translate(Current Window)" menus, and the drop-downs of the
// Use Web Proxy button and of the address bar's Go button (which opens the typed address
// once through the chosen service).
class WebProxyCommands : public QObject {
    Q_OBJECT
public:
    WebProxyCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
                     QObject* parent = nullptr);

    const command::CommandTable& commands() const { return commands_; }

    // Opens the typed address with its target passed through the given rewrite, once.
    using EnterThrough = std::function<void(const std::function<QString(const QString&)>&)>;
    void setEnterThrough(EnterThrough enter) { enterThrough_ = std::move(enter); }

    // The two menus, filled anew from the proxy list.
    void rebuildMenus();
    void toggle();
    // A web proxy or translator by its command; `throughGo`: for the typed address, once.
    void choose(int id, bool throughGo);

private:
    enum class Which { WebProxies, Translators, Both };
    void fill(QMenu* menu, Which which, bool throughGo);
    void attachDropDowns();
    page::CParavelView* activeView() const;

    frame::CMainFrame& frame_;
    frame::PageWindowList& pages_;
    settings::SettingsStore& store_;
    command::CommandTable commands_;
    EnterThrough enterThrough_;
};

}  // namespace proxy
