#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace frame {

// The arguments of the open-a-page-window operation.
struct OpenRequest {
    enum Mode { CreateOrReuse = 0, ReuseAndNavigate = 1, FreshAndNavigate = 2 };
    enum Kind { Blank = 0, HomePage = 1, Address = 2 };
    int mode = ReuseAndNavigate;
    int kind = Address;
    QString address;
    const void* source = nullptr;  // the page view that asked, if any
    bool activate = false;
    bool pastPopupFilter = false;  // the user opens a blocked pop-up: its first page is let through

    bool operator==(const OpenRequest& o) const
    {
        return mode == o.mode && kind == o.kind && address == o.address && source == o.source &&
               activate == o.activate && pastPopupFilter == o.pastPopupFilter;
    }
};

// What the frame needs of the page windows in its client area. All opening of page windows
// goes through open().
class PageWindows {
public:
    virtual ~PageWindows() = default;

    virtual void open(const OpenRequest& request) = 0;
    // Loads the address into the active page window; false when there is none.
    virtual bool loadInActive(const QString& address) = 0;
    virtual int count() const = 0;
    virtual bool hasActive() const = 0;
    // True once every page window has finished loading a document and drawn it.
    virtual bool allShown() const = 0;
    virtual QStringList addressesInTabOrder() const = 0;
    // While a page is being opened with NextTab held off (resume keeps the stored order).
    virtual void setNextTabSuspended(bool suspended) = 0;

    // The page window in front, also while the frame is hidden or minimised.
    virtual bool activeIsProtected() const = 0;
    // True when `password` is that window's; the window is then let in, so that its own
    // activation when the frame comes back does not ask again.
    virtual bool letInActive(const QString& password) = 0;
    virtual bool activeIsMaximised() const = 0;
    virtual void setActiveMaximised(bool maximised) = 0;

    virtual bool anyLoading() const = 0;
    virtual void advanceIconAnimation() = 0;
    virtual void resetTabIcons() = 0;

    virtual void closeAll() = 0;
    // The defaults of the download control changed: the active page tells the engine its own
    // switches again.
    virtual void reapplyDownloadControl() = 0;

    // The frame's private messages about tabs and windows; false when not handled.
    virtual bool handleFrameMessage(int message, const QVariant& param) = 0;
};

}  // namespace frame
