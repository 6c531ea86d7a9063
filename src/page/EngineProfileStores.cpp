#include "page/EngineProfileStores.h"

#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace page {

EngineProfileStores::EngineProfileStores(QWebEngineProfile* profile) : profile_(profile) {}

void EngineProfileStores::clearCookies()
{
    if (profile_)
        profile_->cookieStore()->deleteAllCookies();
}

void EngineProfileStores::clearCache(std::function<void()> done)
{
    if (!profile_)
        return;
    // A disk cache cleared before the profile's first load has finished stalls the loads
    // that follow: one throw-away request to a closed port of this computer (refused at
    // once) goes first, and the cache is cleared when it has finished.
    QPointer<QWebEngineProfile> profile = profile_;
    auto* probe = new QWebEnginePage(profile.data(), profile.data());
    QObject::connect(probe, &QWebEnginePage::loadFinished, probe, [probe, profile, done] {
        probe->deleteLater();
        if (!profile)
            return;
        profile->clearHttpCache();
        if (done)
            done();
    });
    probe->load(QUrl(QStringLiteral("http://127.0.0.1:9/")));
}

void EngineProfileStores::clearVisitedLinks()
{
    if (profile_)
        profile_->clearAllVisitedLinks();
}

void addUserAgentToken(QWebEngineProfile* profile, const QString& token)
{
    if (!profile || token.isEmpty())
        return;
    const QString agent = profile->httpUserAgent();
    if (!agent.endsWith(QLatin1Char(' ') + token))
        profile->setHttpUserAgent(agent + QLatin1Char(' ') + token);
}

}  // namespace page
