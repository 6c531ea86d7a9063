#pragma once

#include <QString>

#include <optional>

namespace page {

// The web proxy or translator of one page window: a service that fetches pages on the
// user's behalf, given the page's address inside its own address (the prefix).
struct WebProxyRoute {
    QString prefix;
    bool on = false;
};

// The address to navigate to through the service with `prefix`, or nothing when `address`
// is not rewritten: only addresses that begin with "http" or "www." and do not already hold
// the prefix are. "www." gets "http://" first. In the prefix, "%s" (after its first
// character) stands for the address percent-encoded as a query value, else "%S" for the
// address as it is; without either the address is appended.
std::optional<QString> routedAddress(const QString& address, const QString& prefix);

}  // namespace page
