#pragma once

#include <functional>

namespace page {

// The browsing traces the engine's profile keeps: its cookies, its HTTP cache and the links
// it shows as visited.
class ProfileStores {
public:
    virtual ~ProfileStores() = default;
    virtual void clearCookies() = 0;
    // Clears the cache; `done` runs once the engine has been asked to.
    virtual void clearCache(std::function<void()> done = {}) = 0;
    virtual void clearVisitedLinks() = 0;
};

}  // namespace page
