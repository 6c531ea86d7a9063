/*
 * Holds the content list and its compiled matcher: setList only stores the entries and marks them
 * stale, compile builds a fresh matcher and swaps it in, and refuses asks whichever matcher is in
 * place.
 */
#include "filter/ContentFilter.h"

#include <QUrl>

namespace filter {

// Until the first setList and compile, this empty matcher refuses nothing.
ContentFilter::ContentFilter() : matcher_(std::make_shared<ContentMatcher>()) {}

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

}  // namespace filter
