/*
 * Converts between a proxy category and a text of one proxy per line. exportLine and exportText
 * write each proxy as address@SCHEME#name. importLine checks that a line is a host:port address
 * and reads it back into a record, and importText merges those records into a category by address.
 * A scheme is kept in the address as "scheme=host:port", uppercased after '@' on export and
 * lowercased back on import; HTTP is written for a bare address and read back as none.
 */
#include "proxy/ProxyFiles.h"

#include "proxy/ProxyRules.h"

#include <QRegularExpression>
#include <QStringList>

namespace proxy {

std::optional<QString> exportLine(const settings::ProxyRecord& record)
{
    const QString& a = record.address;
    // A "--" address is a separator, not a proxy, and writes no line.
    if (a.startsWith(QLatin1String("--")))
        return std::nullopt;
    const qsizetype eq = a.indexOf(QLatin1Char('='));
    // E.g. "socks=h:1080" named P gives "h:1080@SOCKS#P"; an '=' at position 0 falls through to
    // the plain HTTP form.
    if (eq > 0)
        return a.mid(eq + 1) + QLatin1Char('@') + a.left(eq).toUpper() + QLatin1Char('#') + record.name;
    return a + QLatin1String("@HTTP#") + record.name;
}

std::optional<settings::ProxyRecord> importLine(const QString& line)
{
    static const QString separators = QStringLiteral("@$&#");
    // Any control character except a tab rejects the whole line.
    for (const QChar c : line)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            return std::nullopt;

    QString address, scheme, name, status;
    qsizetype first = -1;
    for (qsizetype i = 0; i < line.size() && first < 0; ++i)
        if (separators.contains(line[i]))
            first = i;
    // With no separator, or one at position 0, the whole line is the address; "@x" then fails the
    // shape check below.
    if (first <= 0) {
        address = line;
    } else {
        address = line.left(first);
        qsizetype at = first;
        while (at < line.size()) {
            qsizetype next = at + 1;
            while (next < line.size() && !separators.contains(line[next]))
                ++next;
            // A separator straight after another ends the parse, keeping what was read so far.
            if (next == at + 1 && next < line.size())
                break;  // two separators in a row end the line
            // The text up to the next separator; e.g. "h:80@SOCKS#My" gives scheme "SOCKS" and
            // name "My".
            const QString field = line.mid(at + 1, next - at - 1);
            switch (line[at].toLatin1()) {
            case '@': scheme = field; break;
            case '#': name = field; break;
            case '$': status = field; break;
            default: break;  // '&': read and ignored
            }
            at = next;
        }
    }
    // Trimmed at its right end as the format says, then outside input: an address with a
    // space in it (or a leading one) is no address.
    while (!address.isEmpty() && address.back().isSpace())
        address.chop(1);
    if (address.isEmpty() || address.contains(QRegularExpression(QStringLiteral("\\s"))))
        return std::nullopt;
    // A proxy is a host name, an IPv4 address or a bracketed IPv6 one, and a port.
    static const QRegularExpression shape(QStringLiteral(
        "^(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?):([0-9]{1,5})$"));
    const QRegularExpressionMatch m = shape.match(address);
    // The port is checked as a number, so ":0" and ":70000" are refused although they match the
    // pattern.
    if (!m.hasMatch() || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 65535)
        return std::nullopt;

    settings::ProxyRecord r;
    r.name = name.isEmpty() ? address : name;
    // Only the exact uppercase "HTTP" or no scheme leaves the address bare; e.g. "SOCKS" gives
    // "socks=h:80".
    r.address = !scheme.isEmpty() && scheme != QLatin1String("HTTP") ? scheme.toLower() + QLatin1Char('=') + address
                                                                     : address;
    // No status, or "6", gives speed 3; any other status gives 0.
    r.speed = status.isEmpty() || status == QLatin1String("6") ? 3 : 0;
    return r;
}

QString exportText(const settings::ProxyCategory& category)
{
    QString out;
    for (const settings::ProxyRecord& p : category.proxies)
        if (const auto line = exportLine(p))
            out += *line + QLatin1Char('\n');
    return out;
}

ImportCount importText(const QString& text, settings::ProxyCategory& category)
{
    ImportCount count;
    // A trailing \r is cut so that CRLF text reads like LF text.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const auto record = importLine(line);
        if (!record) {
            ++count.skipped;
            continue;
        }
        ++count.taken;
        // An address already present keeps its place and takes the new name and speed; it still
        // counts as taken.
        if (const int at = findProxy(category, record->address); at >= 0) {
            category.proxies[size_t(at)].name = record->name;
            category.proxies[size_t(at)].speed = record->speed;
        } else {
            category.proxies.push_back(*record);
        }
    }
    return count;
}

}  // namespace proxy
