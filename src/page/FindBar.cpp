/*
 * Runs find-in-page for one browser. Edits in the field, the arrow buttons and Enter or
 * Shift+Enter call search, which sets searching_ and passes the text to the browser's find. The
 * browser's findResult signal comes back to show, which writes the count and turns the field red
 * when nothing matches. close, pageChanged and an emptied field end the search by calling find
 * with an empty text and clearing searching_, so a result that arrives later is dropped. An event
 * filter on the field takes Enter and Esc before any shortcut can act on them.
 */
#include "page/FindBar.h"

#include "page/PageTexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace page {

FindBar::FindBar(CWebBrowser2* browser, QWidget* parent)
    : QWidget(parent), browser_(browser), field_(new QLineEdit(this)), count_(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    field_->setObjectName(QStringLiteral("findText"));
    field_->setPlaceholderText(pageText(kFindInPage));
    field_->setClearButtonEnabled(true);
    // The filter lets eventFilter take Return, Enter and Esc from the field before they reach the
    // window's shortcuts.
    field_->installEventFilter(this);
    count_->setObjectName(QStringLiteral("findCount"));
    count_->setTextFormat(Qt::PlainText);
    // The width of a three-digit count is reserved up front, so the layout does not shift as the
    // count grows from "1 of 2" to "12 of 140".
    count_->setMinimumWidth(count_->fontMetrics().horizontalAdvance(QStringLiteral("888 of 888")));

    auto button = [this](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        return b;
    };
    QToolButton* previous = button(QStringLiteral("\u25B2"), pageText(kPreviousMatch));
    QToolButton* next = button(QStringLiteral("\u25BC"), pageText(kNextMatch));
    QToolButton* shut = button(QStringLiteral("\u2715"), pageText(kCloseFind));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(pageText(kFindLabel), this));
    layout->addWidget(field_, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(count_);
    layout->addStretch(1);
    layout->addWidget(shut);
    hide();

    // textEdited fires only on the user's typing, not on setText, and each keystroke searches
    // forward from the current text.
    connect(field_, &QLineEdit::textEdited, this, [this] { search(false); });
    connect(previous, &QToolButton::clicked, this, [this] { step(true); });
    connect(next, &QToolButton::clicked, this, [this] { step(false); });
    connect(shut, &QToolButton::clicked, this, &FindBar::close);
    // Every result of this browser's find arrives here; show drops those that belong to no live
    // search.
    connect(browser_, &CWebBrowser2::findResult, this, &FindBar::show);
}

QString FindBar::text() const
{
    return field_->text();
}

QString FindBar::countText() const
{
    return count_->text();
}

QString FindBar::countFor(const FindResult& result)
{
    // A result with zero or fewer matches reads as "no matches"; otherwise active and matches fill
    // the text, for example 3 and 12 giving "3 of 12".
    if (result.matches <= 0)
        return pageText(kNoMatches);
    return pageText(kMatchOf).arg(result.active).arg(result.matches);
}

void FindBar::open()
{
    setVisible(true);
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    // A search that is already running is not repeated, so opening the bar again does not move on
    // to the next match.
    if (!searching_ && !field_->text().isEmpty())
        search(false);
}

void FindBar::close()
{
    // An empty text tells the engine to end the search and remove its highlights.
    if (searching_)
        browser_->find(QString(), false);
    searching_ = false;
    count_->clear();
    setNothingFound(false);
    // Focus is checked before hiding, because hiding the bar moves focus elsewhere; only a bar
    // that held focus hands it back to the page widget.
    const bool hadFocus = isAncestorOf(focusWidget()) && focusWidget()->hasFocus();
    setVisible(false);
    if (hadFocus)
        browser_->widget()->setFocus();
}

void FindBar::step(bool backward)
{
    // With the bar hidden or its field empty there is nothing to step through, so the bar opens
    // and waits for text.
    if (!isVisible() || field_->text().isEmpty()) {
        open();
        return;
    }
    search(backward);
}

void FindBar::pageChanged()
{
    // The engine drops the old document's highlights itself; the search is ended too, so
    // that a result still on its way is not shown for the new page.
    if (searching_)
        browser_->find(QString(), false);
    searching_ = false;
    count_->clear();
    setNothingFound(false);
}

void FindBar::search(bool backward)
{
    const QString text = field_->text();
    // Clearing the field ends the search in the same way as a page change: no highlights, no count
    // and no red field.
    if (text.isEmpty()) {
        pageChanged();
        return;
    }
    searching_ = true;
    browser_->find(text, backward);
}

void FindBar::show(const FindResult& result)
{
    // Results of a search this bar ended (or never began) are stale.
    if (!searching_ || field_->text().isEmpty())
        return;
    count_->setText(countFor(result));
    // The field turns red only on a result with no matches and goes back to normal on the next one
    // that finds something.
    setNothingFound(result.matches <= 0);
}

void FindBar::setNothingFound(bool nothing)
{
    nothingFound_ = nothing;
    // The style sheet is set on the field alone; an empty sheet restores its default look.
    field_->setStyleSheet(nothing ? QStringLiteral("QLineEdit { background: #ff6666; color: black; }") : QString());
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride comes before KeyPress; accepting it keeps a shortcut bound to the same key
    // from firing, and the key then arrives as a KeyPress.
    if (watched == field_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool escape = key->key() == Qt::Key_Escape;
        if (enter || escape) {
            // The keys are the bar's while its field has the focus: Esc is not the frame's Stop.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (escape)
                close();
            else
                search(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace page
