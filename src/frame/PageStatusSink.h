#pragma once

#include "page/StatusSink.h"

class QLabel;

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

    // The last page window closed: the address box and the secure pane go blank.
    void clear();

private:
    CMainFrame& frame_;
    CStatusBarWithProgress* progress_;
    QLabel* securePane_;
};

}  // namespace frame
