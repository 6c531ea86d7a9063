/*
 * Paints a 0–100 progress bar itself: an inset framed box, a highlighted fill that grows with the
 * value, and the percentage drawn twice so that the part over the fill takes the highlighted text
 * colour.
 */
#include "frame/ProgressPane.h"

#include <QPainter>

namespace frame {

ProgressPane::ProgressPane(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setMaximumWidth(120);
    // The height is held to one line of text plus 2 pixels.
    setMaximumHeight(fontMetrics().height() + 2);
}

void ProgressPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect frame = rect().adjusted(1, 1, -1, -1);  // slightly inset in its pane
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(palette().color(QPalette::Base));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    const int span = maximum() - minimum();
    // The fill scales the value over the inner width. Example: value 50 in a 102-pixel-wide frame
    // gives 50*100/100 = 50 pixels. A zero span draws no fill rather than dividing by zero.
    const int done = span > 0 ? (value() - minimum()) * (frame.width() - 2) / span : 0;
    const QRect filled(frame.left() + 1, frame.top() + 1, done, frame.height() - 2);
    p.fillRect(filled, palette().color(QPalette::Highlight));
    const QString text = QString::asprintf("%d%%", value());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(frame, Qt::AlignCenter, text);
    // The part of the text over the filled bar in the bar's text colour.
    p.setClipRect(filled);
    p.setPen(palette().color(QPalette::HighlightedText));
    p.drawText(frame, Qt::AlignCenter, text);
}

}  // namespace frame
