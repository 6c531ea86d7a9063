#pragma once

#include "page/StatusSink.h"

#include <functional>

class QLabel;
class QToolButton;

namespace frame {

class CMainFrame;
class CStatusBarWithProgress;

// The status bar's message, progress bar and secure pane and the address box, fed by the
// active page view only: reports of the views behind it stop here.
class PageStatusSink : public page::StatusSink {
public:
    explicit PageStatusSink(CMainFrame& frame);

    void showStatusText(const page::CParavelView& from, const QString& text) override;
    void showProgress(const page::CParavelView& from, int percent) override;
    void showAddress(const page::CParavelView& from, const QString& address) override;
    void showSecure(const page::CParavelView& from, bool secure) override;
    void focusAddressBox(const page::CParavelView& from) override;
    void showMessage(const QString& text) override;
    void showZoom(const page::CParavelView& from, double zoom, double normal) override;
    void popupBlocked(const QString& address) override;

    // What a click on the blocked pop-up's pane does with its address.
    void setPopupOpener(std::function<void(const QString&)> open) { openPopup_ = std::move(open); }

    // The last page window closed: the address box and the secure pane go blank.
    void clear();

private:
    CMainFrame& frame_;
    CStatusBarWithProgress* progress_;
    QLabel* securePane_;
    QToolButton* zoomPane_;
    QToolButton* popupPane_;
    QString blockedPopup_;
    QString blockedOn_;  // the address the page in front showed when its pop-up was blocked
    std::function<void(const QString&)> openPopup_;
};

}  // namespace frame
