#pragma once

#include "frame/CommandRouter.h"
#include "page/CFixedHtmlView.h"
#include "page/PageControlRules.h"
#include "page/PageDialogGate.h"
#include "page/ScriptWindowCap.h"
#include "page/ViewHosts.h"
#include "page/ViewRules.h"
#include "ui/Prompter.h"

#include <QWidget>

#include <optional>

namespace frame {
class CChildFrame;
}
namespace settings {
struct Settings;
}

namespace page {

class PageControls;

// The page view of one page window. It hosts the browser and is where its events arrive: it
// turns them into the window caption and tab, the address bar and the status bar, and runs the
// link handling and the checks of the pop-up filter.
class CParavelView : public CFixedHtmlView {
    Q_OBJECT
public:
    CParavelView(CWebBrowser2* browser, const ViewHosts& hosts, frame::CChildFrame* window);
    ~CParavelView() override;

    frame::CChildFrame* window() const { return window_; }
    const frame::CommandTable& commands() const { return commands_; }
    PageControls* controls() const { return controls_; }
    // Takes the download flags and scrolling of the window this one was opened from.
    void inheritFrom(const CParavelView& opener);

    // The creator's first navigation: 0 blank, 1 the start page, 2 the address (blank when
    // empty).
    void initialNavigation(int mode, const QString& address);

    // A left or right button press inside the page, on the host's clock.
    void recordPress(Qt::MouseButton button, QPoint at);

    // A dialog of this page (its own or the external object's), over this page only and one
    // at a time. A question waits for its answer: nothing when the page may not show one now
    // or went away meanwhile. A notice returns at once.
    std::optional<ui::PageAnswer> askForPage(const ui::PageQuestion& question);
    void showForPage(const ui::PageQuestion& notice);

    // The window became active (or stopped being so).
    void setActive(bool active);
    bool active() const { return active_; }

    // Per-view state read by the frame side and the filters.
    QString currentAddress;
    int percent = -1;  // -1 idle, 0..100 loading, -10 finished and not looked at
    bool closing = false;
    bool blocked = false;
    QString blockedAddress;
    bool openedByPage = false;
    int duplicateChecks = 0;
    bool autoFilter = false;
    bool skipLinkCheck = true;  // the initial navigation is never sent elsewhere
    bool secure = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
    bool bringToFront = false;
    int tabImage = 0;
    int returnTab = -1;  // the tab to activate when this window closes
    bool leftClick = false, rightClick = false;
    std::optional<double> leftPressAt, rightPressAt;
    QPoint leftPressPoint;
    QString pressTag;  // tag name of the element under the last left press

    static const char* const kStartPage;

protected:
    void onBeforeNavigate(const QString& url, bool hasPostData, bool* cancel) override;
    void onNavigateComplete(const QString& url) override;
    void onStatusText(const QString& text) override;
    void onProgress(int progress, int maximum) override;
    void onCommandState(int command, bool enabled) override;
    void onTitle(const QString& title) override;
    void onNewWindow(CWebBrowser2** browser, bool* cancel) override;
    void onDocumentComplete(const QString& url) override;
    bool onPageMouse(QMouseEvent* event, QWidget* target) override;
    bool refusesDrop(const QMimeData* data) const override;

private:
    const settings::Settings& settings() const;
    // The pop-up gate's checks; true when the navigation is blocked.
    bool blocksNavigation(const QString& url);
    void storeScrollChoice();
    void updateTabImage();
    void answerDialog(PageDialog* dialog);
    // Whether a window the page asks for now follows a click of the user's (each click
    // counts for one window).
    bool takeClick();
    void runGesture(const QString& gesture);
    void registerCommands();

    ViewHosts hosts_;
    frame::CChildFrame* window_;
    frame::CommandTable commands_;
    StatusTextGate statusGate_;
    PageControls* controls_;
    GestureRecognizer gestures_;
    bool tracking_ = false;
    bool replaying_ = false;
    bool active_ = false;
    PageDialogGate dialogs_;
    ScriptWindowCap scriptWindows_;
    std::optional<double> creditedPress_;
    bool blankStart_ = false;  // the window was opened on a blank page
};

}  // namespace page
