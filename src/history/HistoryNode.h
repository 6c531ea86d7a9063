#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace history {

// A node of the history tree: a period, a site node under it, or a page item under that.
struct HistoryNode {
    enum Kind { PeriodNode, SiteNode, PageItem };
    Kind kind = PeriodNode;
    HistoryNode* parent = nullptr;
    int row = 0;
    int key = 0;       // period
    QString text;      // period name
    QString site;      // site node and page item
    QString url;       // page item
    QString title;     // page item
    int pages = 0;     // site node: URLs it holds, filled or not
    bool filled = false;
    std::vector<std::unique_ptr<HistoryNode>> children;
};

}  // namespace history
