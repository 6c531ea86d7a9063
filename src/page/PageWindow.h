#pragma once

#include <QString>

namespace page {

// What a page view knows of the window around it: the window's lock and protection (its tab
// image shows them), whether it has its tab yet, whether it was asked for in front, the page
// title it shows, and whether the program's window is on screen.
class PageWindow {
public:
    virtual ~PageWindow() = default;

    virtual bool locked() const = 0;
    virtual bool isProtected() const = 0;
    virtual bool tabAdded() const = 0;
    virtual bool activateOnCreate() const = 0;
    virtual void setActivateOnCreate(bool on) = 0;
    virtual QString pageTitle() const = 0;
    virtual void setPageTitle(const QString& title) = 0;
    virtual bool frameVisible() const = 0;
};

}  // namespace page
