#pragma once

#include "filter/AddressLists.h"

#include <QWebEngineUrlRequestInterceptor>

#include <memory>

class QWebEngineProfile;

namespace filter {

class BlockedContent;

// The content filter: every http and https request of every page is checked against the list;
// a listed one is answered with the transparent image instead. While the list is being
// compiled the filter lets everything through, so that no request is judged by a mix of old
// and new entries.
class ContentFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit ContentFilter(QObject* parent = nullptr);
    ~ContentFilter() override;

    // Takes a new list and marks the filter stale: until compile() it lets every request
    // through rather than decide on a list that is not the user's any more.
    void setList(const QStringList& entries);
    bool stale() const { return stale_; }
    // Compiles the list taken last, when it is stale, and clears the mark.
    void compile();

    // Puts the filter on the profile's requests or takes it off (nothing happens twice).
    void registerOn(QWebEngineProfile* profile);
    void unregister();
    bool registered() const { return profile_ != nullptr; }

    // The decision for one address: true when it is to be refused.
    bool refuses(const QUrl& url) const;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::shared_ptr<const ContentMatcher> matcher_;
    QStringList entries_;
    bool stale_ = false;
    QWebEngineProfile* profile_ = nullptr;
};

}  // namespace filter
