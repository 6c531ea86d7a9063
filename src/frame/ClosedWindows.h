#pragma once

#include "frame/ClosedRing.h"

#include <QObject>

#include <functional>

class QMenu;

namespace frame {

class CMainFrame;

// The recently-closed windows and their "Undo Close" menu.
class ClosedWindows : public QObject {
    Q_OBJECT
public:
    // Opens a closed page again; `inFront`: active, at the tab's old place.
    using Reopen = std::function<void(const ClosedRing::Entry& entry, bool inFront)>;

    ClosedWindows(CMainFrame& frame, Reopen reopen);

    const ClosedRing& ring() const { return ring_; }
    // A window with this page closed; blank pages are not kept.
    void add(const QString& address, const QString& title, int tab);
    // Opens the newest closed page (slot -1) or the one in `slot` again: behind the active
    // window where the tab rules put it, or `inFront` at its old place in the tab order.
    void undoClose(int slot = -1, bool inFront = false);

private:
    void rebuildMenu();

    CMainFrame& frame_;
    Reopen reopen_;
    ClosedRing ring_;
    QMenu* menu_ = nullptr;
};

}  // namespace frame
