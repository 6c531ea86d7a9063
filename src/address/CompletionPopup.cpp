/*
 * Fills a completer popup under the address box from the typed addresses and an optional history
 * source each time the user edits the text. Enter or a click in that popup becomes a call of the
 * open callback. The model is rebuilt on every edit, and the completer runs unfiltered, so it
 * shows the model's rows as given.
 */
#include "address/CompletionPopup.h"

#include "address/AddressCompletion.h"
#include "address/AddressImages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace address {

namespace {

constexpr int kCompletionLimit = 12;

}  // namespace

CompletionPopup::CompletionPopup(QComboBox* box, TypedSource typed, std::function<void()> open, QObject* parent)
    : QObject(parent),
      box_(box),
      typed_(std::move(typed)),
      open_(std::move(open)),
      completer_(new QCompleter(this)),
      completions_(new QStandardItemModel(this))
{
    completer_->setModel(completions_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(kCompletionLimit);
    box_->lineEdit()->setCompleter(completer_);
    // The popup is kept and filtered so that Enter is caught before the completer handles it.
    offered_ = completer_->popup();
    offered_->installEventFilter(this);
    connect(offered_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { openText(index.data().toString()); });
    // textEdited fires only on user edits, not on setEditText, so filling the box from a
    // completion starts no new offer.
    connect(box_->lineEdit(), &QLineEdit::textEdited, this, &CompletionPopup::offer);
}

void CompletionPopup::offer(const QString& text)
{
    // Without a history source only typed addresses are offered. History is asked for at most the
    // limit, and the merge caps the total again.
    const QStringList history = historySource_ ? historySource_(text, kCompletionLimit) : QStringList();
    const QStringList offered = addressCompletions(text, typed_(), history, kCompletionLimit);
    completions_->clear();
    for (const QString& address : offered)
        completions_->appendRow(new QStandardItem(addressItemImage(), address));
    // An empty result hides a popup left from an earlier keystroke.
    if (offered.isEmpty())
        completer_->popup()->hide();
    else
        completer_->complete();
}

void CompletionPopup::openText(const QString& text)
{
    // The box is set before open_ runs, because open sends what the box shows.
    completer_->popup()->hide();
    box_->setEditText(text);
    open_();
}

bool CompletionPopup::eventFilter(QObject* watched, QEvent* e)
{
    // The list is the one kept at the start. Enter while completions are shown opens what
    // the box shows: the typed text, or the completion the arrow keys brought into it.
    if (watched == offered_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Only Return and Enter are taken here; other keys, including the arrows, go on to the
        // popup.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true keeps the completer from handling the same Enter a second time.
            openText(box_->currentText());
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace address
