/*
 * Turns a page window into a filter target: its address and an action that closes it.
 */
#include "frame/FilterPageTargets.h"

#include "frame/CChildFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowList.h"
#include "frame/TabStrip.h"

#include <QPointer>

namespace frame {

FilterPageTargets::FilterPageTargets(PageWindowList& pages) : pages_(pages) {}

std::optional<filter::PageTargets::Target> FilterPageTargets::targetOf(CChildFrame* window) const
{
    if (!window)
        return std::nullopt;
    // The close action holds a QPointer, so running it after the window is gone does nothing.
    return Target{PageWindowList::addressOf(window), [pages = &pages_, guard = QPointer<CChildFrame>(window)] {
                      if (guard)
                          pages->closeWindow(guard.data());
                  }};
}

std::optional<filter::PageTargets::Target> FilterPageTargets::activePage() const
{
    return targetOf(pages_.activeWindow());
}

std::optional<filter::PageTargets::Target> FilterPageTargets::menuTabPage() const
{
    const TabStrip& tabs = pages_.tabs();
    // This is the right-clicked tab's window; a null window gives no target.
    return targetOf(tabs.bar()->windowAt(tabs.rightClickedTab()));
}

}  // namespace frame
