#pragma once

#include "frame/PageWindows.h"

#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace frame {

// What the address bar asks of the page windows: where an address goes, and the pages of the
// tabs that texts are dropped on or that the tab menu was opened on.
class AddressTargets {
public:
    // The page of a tab: its address (or the one it was asked to open), the browser's own
    // location and its title.
    struct TabPage {
        QString address;
        QString location;
        QString title;
    };

    virtual ~AddressTargets() = default;

    virtual bool hasActive() const = 0;
    virtual void open(const OpenRequest& request) = 0;
    // Loads `address` into the active page window, or into a window opened for it (a blank
    // one is reused) when `newWindow` is set or no window is active.
    virtual void load(const QString& address, bool newWindow) = 0;
    // The page of tab `index`, or nothing when there is no such tab.
    virtual std::optional<TabPage> tabPage(int index) const = 0;
    // Loads `address` into the window of tab `index`, or into a new window when there is none.
    virtual void loadInTab(int index, const QString& address) = 0;
    // The tab the tab menu was opened on.
    virtual int menuTab() const = 0;
    // The tab bar, where texts are dropped on tabs, and the tab under a point of it.
    virtual QWidget* tabBar() const = 0;
    virtual int tabAt(const QPoint& at) const = 0;
    // The keyboard focus into the page in front (Tab from the address box: its first field or
    // link; `backwards`, Shift+Tab: its last). False when no page window is open.
    virtual bool focusActivePage(bool backwards) = 0;
};

}  // namespace frame
