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
    // A tooltip guesses whether its text is markup; escaped text in a paragraph of its own
    // leaves nothing to guess.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

}  // namespace ui
