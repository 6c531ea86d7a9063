#pragma once

#include "filter/PageTargets.h"

namespace frame {

class CChildFrame;
class PageWindowList;

// The pages the filter commands act on: the active page window's and the one of the tab the
// tab menu was opened on.
class FilterPageTargets : public filter::PageTargets {
public:
    explicit FilterPageTargets(PageWindowList& pages);

    std::optional<Target> activePage() const override;
    std::optional<Target> menuTabPage() const override;

private:
    std::optional<Target> targetOf(CChildFrame* window) const;

    PageWindowList& pages_;
};

}  // namespace frame
