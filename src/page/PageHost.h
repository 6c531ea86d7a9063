#pragma once

#include "ui/Prompter.h"

#include <QString>

#include <optional>

namespace settings {
struct Settings;
}
namespace frame {
class CChildFrame;
}

namespace page {

class CParavelView;

// What a page view asks of the frame side: the settings, the clock, the other windows, the tab
// bar and the status bar.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual const settings::Settings& settings() const = 0;
    virtual double now() const = 0;  // seconds, steady

    // Another window whose page is exactly at `url`, or nullptr.
    virtual frame::CChildFrame* windowShowing(const QString& url, const frame::CChildFrame* except) const = 0;
    virtual void activate(frame::CChildFrame* window) = 0;
    // A new, hidden page window opened for `source` (a clicked link or a page's request).
    virtual frame::CChildFrame* openFor(CParavelView* source) = 0;
    // The first navigation of a window went ahead: show it and give it its tab.
    virtual void addTabFor(frame::CChildFrame* window) = 0;
    // A window the program itself closes (its closing flag is set first).
    virtual void closeWindow(frame::CChildFrame* window) = 0;

    // Checks of the pop-up filter at a navigation; true when the navigation is blocked.
    virtual bool blocksNavigation(CParavelView* view, const QString& url) = 0;
    // The pop-up list says the address may not be shown (with the list switched on).
    virtual bool popupListed(const QString& url) const = 0;
    // An automatic pop-up decision begins (true) or ends (false); kept in the settings file so
    // that a run that dies in the middle starts the next one without the automatic filter.
    virtual void autoFilterDeciding(bool deciding) = 0;

    virtual void showStatusText(const QString& text) = 0;
    virtual void showProgress(int percent) = 0;
    virtual void showAddress(const QString& address) = 0;
    // The focus into the address box, its text selected (a blank page waits for an address).
    virtual void focusAddressBox() = 0;
    virtual void showSecure(bool secure) = 0;
    virtual void windowTextChanged(frame::CChildFrame* window) = 0;
    virtual void tabImageChanged(frame::CChildFrame* window, int image) = 0;
    virtual void pagesChanged() = 0;
    // A page finished loading with LockHomepage on: the browser's start page is put back to
    // the program's home page if something changed it.
    virtual void keepHomePage() = 0;

    // The font size the user chose becomes the one of new pages.
    virtual void fontSizeChosen(int index) = 0;
    // A page script called the external object (from `origin`, the page's origin).
    virtual void externalCall(CParavelView* view, const QString& method, const QStringList& arguments,
                              const QString& origin) = 0;
    // A question or a notice of a page, over that page only (the view keeps them one at a
    // time); see ui::Prompter.
    virtual ui::PageAnswer askForPage(QWidget* page, const ui::PageQuestion& question) = 0;
    virtual void showForPage(QWidget* page, const ui::PageQuestion& notice, std::function<void(bool)> closed) = 0;
    // A page's script wanted a window without a click and did not get it.
    virtual void windowRefused(CParavelView* view, int refusedSoFar) = 0;
    // Page windows that exist now, shown or not.
    virtual int windowCount() const = 0;
    virtual void inform(const QString& text) = 0;
    // "All Windows Use Auto Scrolling".
    virtual bool allWindowsAutoScroll() const = 0;
    // A gesture's command, posted to the main frame.
    virtual void postCommand(int id) = 0;
    // The window's own auto scroll and its after-downloading flag were switched: the choice
    // becomes the default (UseAutoScroll, AutoScrollAfterDL).
    virtual void storeScrollChoice(bool autoScroll, bool afterDownload) = 0;
    // "Set Refresh Frequency": a whole number of seconds from 1 to 10000, or nothing.
    virtual std::optional<int> askRefreshInterval(int current) = 0;
};

}  // namespace page
