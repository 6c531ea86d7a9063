#pragma once

#include <functional>

class QWebEngineProfile;

namespace page {

// What makes the engine take a new application proxy: it reads the proxy again only when it
// next makes a request, so one small throw-away request to this computer follows each
// change (nothing leaves the machine, and the page windows' next loads use the new proxy).
std::function<void()> engineProxyRefresher(QWebEngineProfile* profile);

}  // namespace page
