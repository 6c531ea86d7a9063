/*
 * Gates one page's dialogs: request refuses while a dialog is open or after the user stopped them,
 * and finished must follow each dialog that was granted.
 */
#include "page/PageDialogGate.h"

namespace page {

PageDialogGate::Verdict PageDialogGate::request()
{
    if (open_ || stopped_)
        return Verdict::Refuse;
    open_ = true;
    return ++shown_ > 1 ? Verdict::ShowWithStop : Verdict::Show;
}

void PageDialogGate::finished(bool stopMore)
{
    open_ = false;
    stopped_ = stopped_ || stopMore;
}

}  // namespace page
