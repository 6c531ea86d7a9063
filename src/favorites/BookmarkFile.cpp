#include "favorites/BookmarkFile.h"

#include <QRegularExpression>
#include <QUrl>

namespace favorites {

namespace {

QString decodeEntities(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        QString replacement = m.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                          : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else {
            static const QHash<QString, QString> named = {
                {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral("\u00a0")},
            };
            replacement = named.value(name.toLower(), replacement);
        }
        out += replacement;
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

}  // namespace

bool isBookmarkAddress(const QString& url)
{
    const QUrl u(url);
    if (!u.isValid() || u.scheme().isEmpty())
        return false;
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                        QStringLiteral("file"), QStringLiteral("about")};
    return schemes.contains(u.scheme().toLower());
}

namespace {

// One tag: its lower-case name (with '/' in front for an end tag) and its attributes.
struct Tag {
    QString name;
    QString attributes;
    QString attribute(const QString& key) const
    {
        static const QRegularExpression attr(
            QStringLiteral("([a-zA-Z_:-]+)\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
        auto it = attr.globalMatch(attributes);
        while (it.hasNext()) {
            const auto m = it.next();
            if (m.captured(1).compare(key, Qt::CaseInsensitive) == 0) {
                const QString v = m.captured(3).isNull() ? (m.captured(4).isNull() ? m.captured(5) : m.captured(4)) : m.captured(3);
                return decodeEntities(v);
            }
        }
        return {};
    }
};

class Reader {
public:
    explicit Reader(QString text) : text_(std::move(text)) {}

    // The next tag from the current place, and the text before it; false at the end.
    bool next(Tag* tag, QString* before)
    {
        const qsizetype open = text_.indexOf(QLatin1Char('<'), at_);
        if (open < 0) {
            *before = text_.mid(at_);
            at_ = text_.size();
            return false;
        }
        *before = text_.mid(at_, open - at_);
        if (text_.mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype end = text_.indexOf(QLatin1String("-->"), open + 4);
            at_ = end < 0 ? text_.size() : end + 3;
            tag->name = QStringLiteral("!--");
            return true;
        }
        const qsizetype close = text_.indexOf(QLatin1Char('>'), open + 1);
        const QString inside = text_.mid(open + 1, (close < 0 ? text_.size() : close) - open - 1);
        at_ = close < 0 ? text_.size() : close + 1;
        qsizetype n = 0;
        while (n < inside.size() && !inside[n].isSpace())
            ++n;
        tag->name = inside.left(n).toLower();
        tag->attributes = inside.mid(n);
        return true;
    }
    // The text up to the end tag `name` (inline tags inside dropped); the reader moves past
    // it. A tag that starts a new item or list ends the text too, and is read next, so that
    // an unclosed title swallows nothing after it.
    QString textUntil(const QString& name)
    {
        static const QStringList structural = {QStringLiteral("dt"), QStringLiteral("dl"), QStringLiteral("/dl"),
                                               QStringLiteral("h3"), QStringLiteral("a"), QStringLiteral("hr"),
                                               QStringLiteral("dd")};
        QString text, before;
        Tag tag;
        qsizetype mark = at_;
        while (next(&tag, &before)) {
            text += before;
            if (tag.name == name)
                break;
            if (structural.contains(tag.name)) {
                at_ = mark + before.size();
                break;
            }
            mark = at_;
        }
        return decodeEntities(text.simplified());
    }

private:
    QString text_;
    qsizetype at_ = 0;
};

void writeFolder(const BookmarkNode& folder, int depth, QByteArray& out)
{
    const QByteArray indent(4 * depth, ' ');
    out += indent + "<DL><p>\n";
    for (const BookmarkNode& n : folder.children) {
        if (n.folder) {
            out += indent + "    <DT><H3>" + escaped(n.title).toUtf8() + "</H3>\n";
            writeFolder(n, depth + 1, out);
        } else {
            out += indent + "    <DT><A HREF=\"" + escaped(n.url).toUtf8() + "\">" + escaped(n.title).toUtf8() + "</A>\n";
        }
    }
    out += indent + "</DL><p>\n";
}

}  // namespace

BookmarkTree readBookmarkFile(const QByteArray& html)
{
    BookmarkTree tree;
    tree.root.folder = true;
    Reader reader(QString::fromUtf8(html));
    // The folders being filled: the root, then each open <DL> under its <H3>. A <DL> with no
    // <H3> before it adds nothing of its own (its items go to the folder around it).
    std::vector<BookmarkNode*> open;
    std::vector<bool> ownsLevel;  // per open <DL>: whether it opened a folder
    BookmarkNode* named = nullptr;  // the folder an <H3> just named, waiting for its <DL>
    auto current = [&]() -> BookmarkNode& { return open.empty() ? tree.root : *open.back(); };
    Tag tag;
    QString before;
    while (reader.next(&tag, &before)) {
        if (tag.name == QLatin1String("h3") || tag.name == QLatin1String("h1")) {
            const QString title = reader.textUntil(QLatin1Char('/') + tag.name);
            if (tag.name == QLatin1String("h1"))
                continue;  // the file's own heading
            BookmarkNode folder;
            folder.folder = true;
            folder.title = title.isEmpty() ? QStringLiteral("Folder") : title;
            current().children.push_back(std::move(folder));
            named = &current().children.back();
        } else if (tag.name == QLatin1String("dl")) {
            if (named) {
                open.push_back(named);
                ownsLevel.push_back(true);
            } else {
                ownsLevel.push_back(false);
            }
            named = nullptr;
        } else if (tag.name == QLatin1String("/dl")) {
            if (!ownsLevel.empty()) {
                if (ownsLevel.back())
                    open.pop_back();
                ownsLevel.pop_back();
            }
            named = nullptr;
        } else if (tag.name == QLatin1String("a")) {
            const QString url = tag.attribute(QStringLiteral("href")).trimmed();
            const QString title = reader.textUntil(QStringLiteral("/a"));
            if (!isBookmarkAddress(url)) {
                ++tree.skipped;
                continue;
            }
            BookmarkNode mark;
            mark.url = url;
            mark.title = title.isEmpty() ? url : title;
            current().children.push_back(std::move(mark));
            named = nullptr;
        }
    }
    return tree;
}

QByteArray writeBookmarkFile(const BookmarkNode& root)
{
    QByteArray out =
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
        "<!-- This is an automatically generated file. It will be read and overwritten. DO NOT EDIT! -->\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
        "<TITLE>Bookmarks</TITLE>\n"
        "<H1>Bookmarks</H1>\n";
    writeFolder(root, 0, out);
    return out;
}

}  // namespace favorites
