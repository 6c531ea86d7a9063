#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace history {

// One change of the history as the store committed it, in the order it was committed. The
// tree applies these one by one instead of reading the store again.
struct HistoryChange {
    enum Kind { Visited, Retitled, UrlRemoved, DaysRemoved, Cleared };
    Kind kind = Visited;
    QString url;
    QString title;  // Visited, Retitled: the title the URL has now
    QString site;   // Visited, Retitled, UrlRemoved: the URL's site; DaysRemoved: the site, or every site when empty
    qint64 day = 0;           // Visited: the day of this visit; Retitled, UrlRemoved: of the URL's last visit
    qint64 previousDay = -1;  // Visited: the day of the URL's visit before this one, -1 when new
    qint64 firstDay = 0, lastDay = 0;  // DaysRemoved: the days whose visits went (Julian days)
    quint64 sequence = 0;     // the commit that made it, counted from 1 for each store
};

using HistoryChanges = QVector<HistoryChange>;

}  // namespace history

Q_DECLARE_METATYPE(history::HistoryChanges)
