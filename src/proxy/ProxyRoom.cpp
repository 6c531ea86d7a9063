#include "proxy/ProxyRoom.h"

#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "proxy/ProxyCommands.h"
#include "proxy/WebProxyCommands.h"

namespace proxy {

void install(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
             ui::Prompter& prompter, std::function<void()> engineRefresh)
{
    auto* proxies = new ProxyCommands(frame, pages, store, prompter, &frame);
    proxies->option().setChangeHook(std::move(engineRefresh));
    frame.addCommandTable(&proxies->commands());
    auto* webProxies = new WebProxyCommands(frame, pages, store, &frame);
    frame.addCommandTable(&webProxies->commands());
    QObject::connect(proxies, &ProxyCommands::listChanged, webProxies, &WebProxyCommands::rebuildMenus);
    pages.support().setExternalHandler(QStringLiteral("addProxy"), [proxies](page::CParavelView& view, const QStringList& arguments, const QString& origin) {
        proxies->addFromPage(view, arguments, origin);
    });
    proxies->startUp();
}

}  // namespace proxy
