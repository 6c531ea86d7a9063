#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace filter {

// The pages the filter commands act on, as the page windows give them out: the address a
// page is at and a way to close its window that does nothing once the window is gone.
class PageTargets {
public:
    struct Target {
        QString address;
        std::function<void()> close;
    };

    virtual ~PageTargets() = default;

    virtual std::optional<Target> activePage() const = 0;
    // The page of the tab the tab menu was opened on.
    virtual std::optional<Target> menuTabPage() const = 0;
};

}  // namespace filter
