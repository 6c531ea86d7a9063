#pragma once

#include "page/PageDialogGate.h"
#include "ui/Prompter.h"

#include <optional>

class QWidget;

namespace page {

struct PageDialog;

// The dialogs of one page, its own (alerts, confirmations, prompts) and the external object's
// questions: over this page only, one at a time, through the prompter.
class PageDialogs {
public:
    PageDialogs(QWidget& page, ui::Prompter& prompter);

    // A question waits for its answer: nothing when the page may not show one now or went
    // away meanwhile. A notice returns at once.
    std::optional<ui::PageAnswer> ask(const ui::PageQuestion& question);
    void show(const ui::PageQuestion& notice);
    // A dialog the page's script opened; answered in place.
    void answer(PageDialog* dialog);

private:
    QWidget& page_;
    ui::Prompter& prompter_;
    PageDialogGate gate_;
};

}  // namespace page
