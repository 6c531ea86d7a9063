#pragma once

#include <QList>
#include <QString>

namespace tools {

// The links of a page written as the script the links-list template reads.
namespace LinkListText {

struct Link {
    QString address;
    QString text;
};

// The marker of the template that the links replace.
inline constexpr const char kMarker[] = "<!--LINK LIST HERE-->";

// `text` as the inside of a double-quoted script string: quotes, backslashes and line breaks
// escaped, and "</" and "<!--" broken up so that no text can end the script element.
QString scriptString(const QString& text);
// "var urllinks = new LinkArray(...); var mailtos = new MailtoArray(...);" with one text and
// address pair for each link, mail addresses in the second.
QString build(const QList<Link>& links);
// The template with every marker replaced by `text`.
QString fill(const QString& templateText, const QString& text);
// The script that reads the links of a page: a list of [address, text] pairs.
QString collectScript();

}  // namespace LinkListText

}  // namespace tools
