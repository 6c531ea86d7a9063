#pragma once

#include "history/HistoryChange.h"

#include <QString>

namespace history {

class HistoryModel;

// Follows the store's commits in the history tree node by node: a visit moves its page to
// the top of its site node, or into the period and site of its day (made when missing), and
// takes it out of the node it was in; a deletion takes away the page, site or period nodes
// it emptied. A commit of another day reads the tree afresh, "Today" having moved on.
class HistoryFollower {
public:
    explicit HistoryFollower(HistoryModel& model) : model_(model) {}

    void apply(const HistoryChanges& changes);

private:
    void visited(const HistoryChange& c);
    void retitled(const HistoryChange& c);
    void daysRemoved(const HistoryChange& c);
    // The URL leaves the site node of period `key` (one page fewer there).
    void leave(int key, const QString& site, const QString& url);
    void enter(int key, const QString& site, const QString& url, const QString& title);

    HistoryModel& model_;
};

}  // namespace history
