#include "filter/ContentFilter.h"

#include "filter/BlockedContent.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>

namespace filter {

ContentFilter::ContentFilter(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), matcher_(std::make_shared<ContentMatcher>())
{
}

ContentFilter::~ContentFilter()
{
    unregister();
}

void ContentFilter::setList(const QStringList& entries)
{
    entries_ = entries;
    stale_ = true;
}

void ContentFilter::compile()
{
    if (!stale_)
        return;
    auto compiled = std::make_shared<ContentMatcher>();
    compiled->compile(entries_);
    matcher_ = std::move(compiled);
    stale_ = false;
}

void ContentFilter::registerOn(QWebEngineProfile* profile)
{
    if (!profile || profile_ == profile)
        return;
    unregister();
    profile_ = profile;
    profile_->setUrlRequestInterceptor(this);
    if (!profile_->urlSchemeHandler(BlockedContent::kScheme))
        profile_->installUrlSchemeHandler(BlockedContent::kScheme, new BlockedContent(profile_));
}

void ContentFilter::unregister()
{
    if (!profile_)
        return;
    profile_->setUrlRequestInterceptor(nullptr);
    profile_ = nullptr;
}

bool ContentFilter::refuses(const QUrl& url) const
{
    if (stale_)
        return false;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const std::string lower = ContentMatcher::lowered(url.toString(QUrl::FullyEncoded).toStdString());
    return matcher_->filtered(std::string_view(lower));
}

void ContentFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (refuses(info.requestUrl()))
        info.redirect(QUrl(QStringLiteral("%1:gif").arg(QLatin1String(BlockedContent::kScheme))));
}

}  // namespace filter
