#pragma once

#include "frame/PageWindows.h"

#include <QObject>

#include <functional>

namespace page {
class CParavelView;
class CWebBrowser2;
struct ViewHosts;
}
namespace settings {
class SettingsStore;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class PageSupport;
class TabStrip;
class WindowActivation;

// Opening page windows: which existing window takes a request (the page's last pop-up while
// it is still blank or just opened, else a blank window nobody uses), and making a new one
// with its view and browser.
class PageWindowOpener : public QObject {
    Q_OBJECT
public:
    using BrowserFactory = std::function<page::CWebBrowser2*()>;

    struct Parts {
        CMainFrame& frame;
        settings::SettingsStore& store;
        const page::ViewHosts& hosts;
        TabStrip& tabs;
        WindowActivation& activation;
        PageSupport& support;
        BrowserFactory browsers;
        // Activates an existing window that takes the request in front.
        std::function<void(CChildFrame*)> activate;
        // Each new window is handed here before its first navigation.
        std::function<void(CChildFrame*)> created;
    };

    explicit PageWindowOpener(Parts parts, QObject* parent = nullptr);

    // The open-a-page-window operation; returns the window, or nullptr.
    CChildFrame* open(const OpenRequest& request);
    // A batch of addresses (a favorites folder or a group): the first opens at once, the rest
    // through the pending-open list; `capped` batches stop at MaxWins addresses (0: no cap).
    void openBatch(const QStringList& addresses, bool capped);
    // While a page is being opened with NextTab held off (resume keeps the stored order).
    void setNextTabSuspended(bool suspended) { nextTabSuspended_ = suspended; }

private:
    // The window that takes a request from `source` instead of a new one, or nullptr.
    CChildFrame* reusedWindow(page::CParavelView* source) const;
    CChildFrame* reusableBlankWindow() const;
    CChildFrame* createWindow(const OpenRequest& request);

    Parts parts_;
    int windowsOpened_ = 0;
    bool nextTabSuspended_ = false;
};

}  // namespace frame
