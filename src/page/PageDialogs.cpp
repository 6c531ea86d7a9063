#include "page/PageDialogs.h"

#include "page/CWebBrowser2.h"

#include <QPointer>
#include <QWidget>

namespace page {

PageDialogs::PageDialogs(QWidget& page, ui::Prompter& prompter) : page_(page), prompter_(prompter) {}

std::optional<ui::PageAnswer> PageDialogs::ask(const ui::PageQuestion& question)
{
    const PageDialogGate::Verdict verdict = gate_.request();
    if (verdict == PageDialogGate::Verdict::Refuse)
        return std::nullopt;
    ui::PageQuestion q = question;
    q.offerStop = verdict == PageDialogGate::Verdict::ShowWithStop;
    // The dialog waits in an event loop of its own, in which the window (and this with its
    // page) may close.
    const QPointer<QWidget> page(&page_);
    const ui::PageAnswer answer = prompter_.askForPage(&page_, q);
    if (!page)
        return std::nullopt;
    gate_.finished(answer.stopMore);
    return answer;
}

void PageDialogs::show(const ui::PageQuestion& notice)
{
    const PageDialogGate::Verdict verdict = gate_.request();
    if (verdict == PageDialogGate::Verdict::Refuse)
        return;
    ui::PageQuestion q = notice;
    q.offerStop = verdict == PageDialogGate::Verdict::ShowWithStop;
    prompter_.showForPage(&page_, q, [page = QPointer<QWidget>(&page_), this](bool stopMore) {
        if (page)
            gate_.finished(stopMore);
    });
}

void PageDialogs::answer(PageDialog* dialog)
{
    // An alert is answered at once, its notice stays over the page: the engine does no other
    // work of any page while a dialog call waits.
    if (dialog->kind == PageDialog::Alert) {
        show({ui::PageQuestion::Notice, dialog->origin, dialog->message, {}, false});
        dialog->accepted = true;
        return;
    }
    const auto kind = dialog->kind == PageDialog::Prompt ? ui::PageQuestion::Text : ui::PageQuestion::Question;
    const auto answer = ask({kind, dialog->origin, dialog->message, dialog->value, false});
    // The page is still waiting (its engine page outlives a window closed meanwhile).
    dialog->accepted = answer && answer->accepted;
    if (answer && answer->accepted)
        dialog->value = answer->value;
}

}  // namespace page
