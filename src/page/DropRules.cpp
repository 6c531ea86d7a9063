/*
 * Reads an address's scheme the way the engine would, and uses it to judge addresses: whether one
 * opens a local file, and whether a dropped text may land on a page.
 */
#include "page/DropRules.h"

#include <QUrl>

namespace page {

namespace {

bool blankOrControl(QChar c)
{
    // Every code point up to the space counts, so this covers both blanks and control characters.
    return c.unicode() <= 0x20;
}

}  // namespace

QString schemeOf(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && blankOrControl(text[begin]))
        ++begin;
    while (end > begin && blankOrControl(text[end - 1]))
        --end;
    QString scheme;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c == ':')
            return scheme.toLower();
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // The first character must be a letter; digits, '+', '-' and '.' may only follow one. So
        // "\tJava\nScript:x" gives "javascript", and "1ab:" gives empty.
        if (!letter && !(other && !scheme.isEmpty()))
            return QString();
        scheme += c;
    }
    // Text without a colon has no scheme.
    return QString();
}

bool isLocalFileAddress(const QString& text)
{
    QString t = text.trimmed();
    // A source view shows whatever address it wraps.
    while (schemeOf(t) == QLatin1String("view-source"))
        t = t.mid(t.indexOf(':') + 1).trimmed();
    // A colon at index 1 is a drive letter, as in "C:".
    if (schemeOf(t) == QLatin1String("file") || t.indexOf(':') == 1)
        return true;
    if (t.startsWith('/') || t.startsWith('~') || t.startsWith('.') || t.startsWith('\\'))
        return true;
    return QUrl::fromUserInput(t).isLocalFile();
}

bool dropRefused(const QString& text, const QString& targetPage)
{
    const QString scheme = schemeOf(text);
    if (scheme == QLatin1String("javascript"))
        return true;
    const bool showsSite = !targetPage.isEmpty() && targetPage != QLatin1String("about:blank");
    // A data address is refused only over a shown site; an empty target or about:blank lets it
    // through.
    return scheme == QLatin1String("data") && showsSite;
}

}  // namespace page
