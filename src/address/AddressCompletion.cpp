#include "address/AddressCompletion.h"

#include <QSet>

namespace address {

namespace {

// The address without its scheme and "//": "http://a/" gives "a/"; none: the address.
QString withoutScheme(const QString& address)
{
    // mark > 0 keeps an address that begins with "://" whole.
    const qsizetype mark = address.indexOf(QLatin1String("://"));
    return mark > 0 ? address.mid(mark + 3) : address;
}

// One form for the addresses that count as the same entry.
QString entryKey(const QString& address)
{
    QString key = address.toLower();
    if (key.endsWith('/'))
        key.chop(1);
    return key;
}

}  // namespace

bool completesTo(const QString& text, const QString& address)
{
    if (text.isEmpty())
        return false;
    if (address.startsWith(text, Qt::CaseInsensitive))
        return true;
    const QString rest = withoutScheme(address);
    if (rest.startsWith(text, Qt::CaseInsensitive))
        return true;
    return rest.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && rest.mid(4).startsWith(text, Qt::CaseInsensitive);
}

QStringList addressCompletions(const QString& text, const QStringList& typed, const QStringList& history, int limit)
{
    QStringList out;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return out;
    QSet<QString> seen;
    for (const QStringList* source : {&typed, &history}) {
        for (const QString& address : *source) {
            // The limit is checked before each candidate, so once it is reached the rest of both
            // lists is skipped.
            if (out.size() >= limit)
                return out;
            if (completesTo(wanted, address) && !seen.contains(entryKey(address))) {
                seen.insert(entryKey(address));
                out << address;
            }
        }
    }
    return out;
}

}  // namespace address
