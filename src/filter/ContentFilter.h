#pragma once

#include "filter/AddressLists.h"

#include <QStringList>

#include <memory>

class QUrl;

namespace filter {

// The content filter: every http and https request of every page is checked against the list;
// a listed one is answered with the transparent image instead (the page room puts the filter
// on the engine's requests). While the list is being compiled the filter lets everything
// through, so that no request is judged by a mix of old and new entries.
class ContentFilter {
public:
    ContentFilter();

    // Takes a new list and marks the filter stale: until compile() it lets every request
    // through rather than decide on a list that is not the user's any more.
    void setList(const QStringList& entries);
    bool stale() const { return stale_; }
    // Compiles the list taken last, when it is stale, and clears the mark.
    void compile();

    // The decision for one address: true when it is to be refused.
    bool refuses(const QUrl& url) const;

private:
    std::shared_ptr<const ContentMatcher> matcher_;
    QStringList entries_;
    bool stale_ = false;
};

// Puts the content filter on the engine's requests or takes it off (nothing happens twice);
// the page room does it on the engine's profile.
class ContentFilterSwitch {
public:
    virtual ~ContentFilterSwitch() = default;
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
};

}  // namespace filter
