/*
 * Turns a page's links into the script text the links-list template expects. collectScript gathers
 * [href, text] pairs in the page. build splits them into page links and mail links and escapes
 * each value through scriptString. fill puts the result wherever the marker appears.
 */
#include "tools/LinkListText.h"

namespace tools::LinkListText {

QString scriptString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        // Each escape keeps the value inside one double-quoted string on one line. U+2028 and
        // U+2029 count as line ends in JavaScript source.
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        case '<':
            // "</script>" would end the element, "<!--" would change how the parser reads it.
            if (text.mid(i + 1, 1) == QLatin1String("/"))
                out += QLatin1String("<\\");
            else if (text.mid(i + 1, 3) == QLatin1String("!--"))
                out += QLatin1String("<\\");
            else
                out += c;
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString build(const QList<Link>& links)
{
    QString pages = QStringLiteral("var urllinks = new LinkArray(\r\n");
    QString mails = QStringLiteral("\r\nvar mailtos = new MailtoArray(\r\n");
    bool firstPage = true, firstMail = true;
    for (const Link& link : links) {
        // A link with blank text shows its address instead.
        const QString text = link.text.trimmed().isEmpty() ? link.address : link.text.trimmed();
        const bool mail = link.address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
        QString& out = mail ? mails : pages;
        bool& first = mail ? firstMail : firstPage;
        // Commas go only between entries. Example: links a (text x) and mailto:m give "var
        // urllinks = new LinkArray(\r\n"x","a");" followed by "\r\nvar mailtos = new
        // MailtoArray(\r\n"mailto:m","mailto:m");".
        if (!first)
            out += QLatin1String(",\r\n");
        first = false;
        out += '"' + scriptString(text) + QLatin1String("\",\"") + scriptString(link.address) + '"';
    }
    return pages + QLatin1String(");") + mails + QLatin1String(");");
}

QString fill(const QString& templateText, const QString& text)
{
    QString out = templateText;
    // replace() changes every occurrence in the copy; templateText itself is untouched.
    return out.replace(QLatin1String(kMarker), text);
}

QString collectScript()
{
    // document.links also holds AREA elements, so only A elements are kept.
    return QStringLiteral(
        "(function(){var out=[];var ls=document.links;"
        "for(var i=0;i<ls.length;i++){var a=ls[i];if(a.tagName!=='A')continue;"
        "out.push([String(a.href),String(a.innerText||'')]);}return out;})()");
}

}  // namespace tools::LinkListText
