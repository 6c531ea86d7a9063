/*
 * Installs the content filter as the profile's request interceptor and sends each refused request
 * to the blocked-content scheme's gif address. The registered_ flag pairs switchOn with switchOff,
 * so repeated calls do nothing.
 */
#include "page/EngineContentFilter.h"

#include "page/BlockedContent.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

namespace page {

EngineContentFilter::EngineContentFilter(const filter::ContentFilter& filter, QWebEngineProfile* profile,
                                         QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), filter_(filter), profile_(profile)
{
}

EngineContentFilter::~EngineContentFilter()
{
    switchOff();
}

void EngineContentFilter::switchOn()
{
    if (!profile_ || registered_)
        return;
    profile_->setUrlRequestInterceptor(this);
    // The scheme handler goes in once per profile and stays after switchOff, which removes only
    // the interceptor.
    if (!profile_->urlSchemeHandler(BlockedContent::kScheme))
        profile_->installUrlSchemeHandler(BlockedContent::kScheme, new BlockedContent(profile_));
    registered_ = true;
}

void EngineContentFilter::switchOff()
{
    if (!registered_)
        return;
    // The profile may already be gone, in which case only the flag is cleared.
    if (profile_)
        profile_->setUrlRequestInterceptor(nullptr);
    registered_ = false;
}

void EngineContentFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (filter_.refuses(info.requestUrl()))
        info.redirect(QUrl(QStringLiteral("%1:gif").arg(QLatin1String(BlockedContent::kScheme))));
}

}  // namespace page
