#pragma once

#include <QString>

namespace page {

class CParavelView;

// Where a page view reports what the status bar and the address box show. Only the active
// view's reports reach them; the others are dropped here, in one place.
class StatusSink {
public:
    virtual ~StatusSink() = default;

    virtual void showStatusText(const CParavelView& from, const QString& text) = 0;
    virtual void showProgress(const CParavelView& from, int percent) = 0;  // -1 hides it
    virtual void showAddress(const CParavelView& from, const QString& address) = 0;
    virtual void showSecure(const CParavelView& from, bool secure) = 0;
    // The focus into the address box, its text selected (a blank page waits for an address).
    virtual void focusAddressBox(const CParavelView& from) = 0;
    // A message about something the user did or was spared, whichever view it came from.
    virtual void showMessage(const QString& text) = 0;
    // The page's zoom, and the zoom the Reset Zoom command goes back to.
    virtual void showZoom(const CParavelView& from, double zoom, double normal) = 0;
    // The pop-up filter kept a window of a page from opening `address` (empty when the engine
    // did not say where it would have gone).
    virtual void popupBlocked(const QString& address) = 0;
};

}  // namespace page
