#pragma once

#include <QString>
#include <QStringList>

namespace page {

class CParavelView;

// What a page view asks of the program beyond its windows: the home page it keeps, the
// scrolling switch of all windows, and the calls of page scripts to the external object.
class PageServices {
public:
    virtual ~PageServices() = default;

    virtual double now() const = 0;  // seconds, steady
    // A page finished loading with LockHomepage on: the browser's start page is put back to
    // the program's home page if something changed it.
    virtual void keepHomePage() = 0;
    // "All Windows Use Auto Scrolling".
    virtual bool allWindowsAutoScroll() const = 0;
    // A page script called the external object (from `origin`, the page's origin).
    virtual void externalCall(CParavelView& view, const QString& method, const QStringList& arguments,
                              const QString& origin) = 0;
};

}  // namespace page
