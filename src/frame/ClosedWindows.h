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
    using Reopen = std::function<void(const QString& address)>;

    ClosedWindows(CMainFrame& frame, Reopen reopen);

    const ClosedRing& ring() const { return ring_; }
    // A window with this page closed; blank pages are not kept.
    void add(const QString& address, const QString& title);
    // Opens the newest closed page (slot -1) or the one in `slot` again.
    void undoClose(int slot = -1);

private:
    void rebuildMenu();

    CMainFrame& frame_;
    Reopen reopen_;
    ClosedRing ring_;
    QMenu* menu_ = nullptr;
};

}  // namespace frame
