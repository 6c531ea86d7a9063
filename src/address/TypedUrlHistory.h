#pragma once

#include "platform/Registry.h"

#include <QStringList>

namespace address {

// The typed-address history shared with the system's browser: values url1, url2, … under
// the current user's "Software\Microsoft\Internet Explorer\TypedUrls".
class TypedUrlHistory {
public:
    static constexpr int kMaxItems = 24;
    explicit TypedUrlHistory(platform::Registry& registry) : registry_(registry) {}

    // url1, url2, … up to the first missing value; empty values are skipped.
    QStringList load() const;
    // The key is made anew and the first 24 non-empty items written, numbered without gaps.
    bool save(const QStringList& items);
    // Deletes url1, url2, … in turn and stops at the first number that cannot be deleted
    // (the "Clean Addresses" command): values after a gap stay.
    void clear();

private:
    platform::Registry& registry_;
};

}  // namespace address
