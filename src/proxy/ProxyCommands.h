#pragma once

#include "command/CommandRouter.h"
#include "platform/InternetProxy.h"
#include "proxy/ProxySwitch.h"

#include <QObject>
#include <QPointer>
#include <QSet>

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
namespace ui {
class Prompter;
}

namespace proxy {

// The frame's proxy commands: Use Proxy Server and its drop-down of proxies, Quick Proxy
// Setting, export and import of a category, start-up, and a page's request to add a proxy.
class ProxyCommands : public QObject {
    Q_OBJECT
public:
    ProxyCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
                  ui::Prompter& prompter, QObject* parent = nullptr);

    const command::CommandTable& commands() const { return commands_; }
    platform::InternetProxy& option() { return option_; }
    ProxySwitch& proxySwitch() { return switch_; }

    // The proxy menu (the Use Proxy Server button's drop-down), filled anew.
    void fillProxyMenu(QMenu* menu);
    // Start-up: the proxy that was in force at the last close comes back.
    void startUp();
    // The Set Proxy Server dialog and what its OK does.
    void quickSetting();
    void exportList();
    void importList();
    // window.external.addProxy(name, address, speed, kind) of a page: nothing is added
    // without the user's yes, and a page has one such question open at a time.
    void addFromPage(page::CParavelView& view, const QStringList& arguments, const QString& origin);

signals:
    // The proxy list changed: the web-proxy and translator menus are built again.
    void listChanged();

private:
    void report(ProxySwitch::Result result);
    void refreshLabel(bool fromMenu);
    void attachDropDown();

    frame::CMainFrame& frame_;
    frame::PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    platform::InternetProxy option_;
    ProxySwitch switch_;
    command::CommandTable commands_;
    bool checked_ = false;
    QSet<page::CParavelView*> asking_;
};

}  // namespace proxy
