#include "ui/PlainText.h"

#include <QTextDocument>

namespace ui {

QString menuText(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString plainToolTip(const QString& text)
{
    // A tooltip guesses whether its text is markup; a text that could pass for markup goes in
    // escaped, in a paragraph of its own, which leaves nothing to guess.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

}  // namespace ui
