#pragma once

namespace page {

class CParavelView;

// Where a page view reports what its tab shows.
class TabSink {
public:
    virtual ~TabSink() = default;

    // The window's caption changed (its page title or sticky name).
    virtual void windowTextChanged(CParavelView& view) = 0;
    virtual void tabImageChanged(CParavelView& view, int image) = 0;
    // The set of open pages or their addresses changed (what LastVisit would store).
    virtual void pagesChanged() = 0;
};

}  // namespace page
