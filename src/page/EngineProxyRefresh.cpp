#include "page/EngineProxyRefresh.h"

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace page {

std::function<void()> engineProxyRefresher(QWebEngineProfile* profile)
{
    QPointer<QWebEngineProfile> guard(profile);
    return [guard] {
        if (!guard)
            return;
        // A closed port of the loopback address: refused at once, never sent through a proxy.
        auto* probe = new QWebEnginePage(guard.data(), guard.data());
        QObject::connect(probe, &QWebEnginePage::loadFinished, probe, &QObject::deleteLater);
        probe->load(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    };
}

}  // namespace page
