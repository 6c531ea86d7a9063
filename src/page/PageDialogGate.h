#pragma once

namespace page {

// The dialogs of one page (its alerts, confirmations, prompts and the external object's
// questions): one at a time, and from the second on the user may stop the page's dialogs
// altogether. A dialog asked for while another is open, or after the user stopped them, is
// answered at once as cancelled, without being shown.
class PageDialogGate {
public:
    enum class Verdict { Show, ShowWithStop, Refuse };

    Verdict request();
    // The dialog that was shown is closed; `stopMore` is the user's choice to stop the rest.
    void finished(bool stopMore);

    bool isOpen() const { return open_; }
    bool stopped() const { return stopped_; }

private:
    bool open_ = false;
    bool stopped_ = false;
    int shown_ = 0;
};

}  // namespace page
