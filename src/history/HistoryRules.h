#pragma once

#include <QDate>
#include <QString>

#include <utility>

// The rules of the history tree: which period a visit falls in, which site node a URL goes
// under and what a page item is called. Plain functions of dates and texts.
namespace history {

// A period node: its order key (siblings in ascending key order, oldest first) and its name.
struct Period {
    int key = 0;
    QString name;
    bool operator==(const Period& o) const { return key == o.key && name == o.name; }
};

// Midnight of this week's Monday: today when today is a Monday; a Sunday belongs to the week
// that began six days before.
QDate weekStart(QDate today);
// The period of a visit on local date `day`. This week's days are named by their weekday
// ("Today" for today, key: weekday - 8 with Monday 1 .. Sunday 7, so Monday -7 .. Sunday -1);
// w weeks before this week's Monday give "Last Week" (w = 1) or "w Weeks ago", key -7 - w.
// A visit dated after today (a clock set back) counts as today's.
Period periodOf(QDate day, QDate today);
// The local dates a period covers, as Julian day numbers (first, last); the period of today
// reaches on into the future.
std::pair<qint64, qint64> daysOf(int key, QDate today);

// The site node of a URL: the host of an http, https or ftp address, "My Computer" for a
// file: address, empty for every other address (not shown).
QString siteOf(const QString& url);
// The text of a page item: the title, or without one the URL's text after its last '/' (the
// whole URL when that is empty).
QString pageTitle(const QString& url, const QString& title);

// Whether a page at `url` is kept in the history: addresses the tree can show, nothing of the
// program's own schemes, blank pages or scripts.
bool isRecorded(const QString& url);
// The title to keep for a visit: the engine names a page without a title after its address,
// which is no title.
QString recordedTitle(const QString& url, const QString& engineTitle);

}  // namespace history
