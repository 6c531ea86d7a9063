/*
 * Plain rules shared by the model and the store. periodOf and daysOf map between a date and a
 * period key (this week's days -7 to -1, earlier weeks -8 and lower); the SQL in
 * HistoryStore::sites reproduces the same key. siteOf, pageTitle, isRecorded and recordedTitle
 * decide which URLs are kept, under which node, and with what text.
 */
#include "history/HistoryRules.h"

#include "history/HistoryTexts.h"

#include <QUrl>

#include <limits>

namespace history {

QDate weekStart(QDate today)
{
    // For a Wednesday (3), today minus 2 days; for a Sunday (7), minus 6.
    return today.addDays(1 - today.dayOfWeek());  // dayOfWeek: Monday 1 .. Sunday 7
}

Period periodOf(QDate day, QDate today)
{
    if (day > today)
        day = today;
    const QDate start = weekStart(today);
    if (day >= start) {
        const int dow = day.dayOfWeek();
        // dow % 7 turns Sunday's 7 into 0, so kWeekdays is indexed with Sunday at 0 and Monday to
        // Saturday at 1 to 6.
        const QString name = day == today ? historyText(kToday) : historyText(kWeekdays[dow % 7]);
        return {dow - 8, name};
    }
    const qint64 days = day.daysTo(start);
    // Rounds up: 1 to 7 days before Monday give 1 (key -8, "Last Week"), 8 to 14 give 2 (key -9).
    const qint64 weeks = (days + 6) / 7;
    const QString name = weeks == 1 ? historyText(kLastWeek) : QString::number(weeks) + historyText(kWeeksAgo);
    return {int(-7 - weeks), name};
}

std::pair<qint64, qint64> daysOf(int key, QDate today)
{
    const qint64 start = weekStart(today).toJulianDay();
    const qint64 now = today.toJulianDay();
    qint64 first, last;
    if (key >= -7) {
        // Key -7 is Monday, i.e. start; -5 (Wednesday) gives start + 2.
        first = last = start + key + 7;
    } else {
        const qint64 weeks = -7 - key;
        first = start - 7 * weeks;
        last = first + 6;
    }
    if (first <= now && now <= last)
        last = std::numeric_limits<qint64>::max();
    return {first, last};
}

namespace {

bool startsWith(const QString& url, const char* prefix)
{
    return url.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

}  // namespace

QString siteOf(const QString& url)
{
    if (startsWith(url, "file:"))
        return QString::fromLatin1(kMyComputer);
    if (!startsWith(url, "https") && !startsWith(url, "http:") && !startsWith(url, "ftp:/"))
        return {};
    // The host alone: a port makes no other site, and a user name or password in the address
    // is nothing to show in a tree.
    return QUrl(url).host();
}

QString pageTitle(const QString& url, const QString& title)
{
    if (!title.isEmpty())
        return title;
    const QString last = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    return last.isEmpty() ? url : last;
}

bool isRecorded(const QString& url)
{
    if (startsWith(url, "file:"))
        return true;
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp")) &&
           !u.host().isEmpty();
}

QString recordedTitle(const QString& url, const QString& engineTitle)
{
    const QString title = engineTitle.trimmed();
    if (title == url)
        return {};
    const int afterScheme = url.indexOf(QLatin1String("://"));
    if (afterScheme > 0 && QStringView(url).mid(afterScheme + 3) == title)
        return {};
    return title;
}

}  // namespace history
