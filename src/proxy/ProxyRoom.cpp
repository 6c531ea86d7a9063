#include "proxy/ProxyRoom.h"

#include "address/AddressBar.h"
#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "proxy/ProxyCommands.h"
#include "proxy/WebProxyCommands.h"
#include "page/CParavelView.h"

#include <QPointer>
#include <QTimer>

namespace proxy {

void install(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
             ui::Prompter& prompter, std::function<void()> engineRefresh, address::AddressBar& addressBar)
{
    auto* proxies = new ProxyCommands(frame, pages, store, prompter, &frame);
    proxies->option().setChangeHook(std::move(engineRefresh));
    frame.addCommandTable(&proxies->commands());
    auto* webProxies = new WebProxyCommands(frame, pages, store, &frame);
    frame.addCommandTable(&webProxies->commands());
    webProxies->setEnterThrough([bar = &addressBar](const std::function<QString(const QString&)>& rewrite) {
        bar->enterThrough(rewrite);
    });
    QObject::connect(proxies, &ProxyCommands::listChanged, webProxies, &WebProxyCommands::rebuildMenus);
    pages.support().setExternalHandler(QStringLiteral("addProxy"), [proxies](page::CParavelView& view,
                                                                            const QStringList& arguments,
                                                                            const QString& origin) {
        // The call arrives inside the engine's own work: a question asked there would hold every
        // page of the engine until it is answered. It is asked from the event loop instead.
        QTimer::singleShot(0, &view, [proxies, v = QPointer<page::CParavelView>(&view), arguments, origin] {
            if (v)
                proxies->addFromPage(*v, arguments, origin);
        });
    });
    proxies->startUp();
}

}  // namespace proxy
