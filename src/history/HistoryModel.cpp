#include "history/HistoryModel.h"

#include "history/HistoryRules.h"
#include "history/HistoryStore.h"
#include "history/HistoryTexts.h"

#include <algorithm>

namespace history {

struct HistoryModel::Node {
    Kind kind = PeriodNode;
    Node* parent = nullptr;
    int row = 0;
    int key = 0;       // period
    QString text;      // period name
    QString site;      // site node and page item
    QString url;       // page item
    QString title;     // page item
    int pages = 0;     // site node: URLs it holds, filled or not
    bool filled = false;
    std::vector<std::unique_ptr<Node>> children;
};

HistoryModel::HistoryModel(HistoryStore& store, QObject* parent)
    : QAbstractItemModel(parent), store_(store), root_(std::make_unique<Node>())
{
    connect(&store_, &HistoryStore::changed, this, &HistoryModel::apply);
    reload();
}

HistoryModel::~HistoryModel() = default;

void HistoryModel::setIcons(const QIcon& folder, const QIcon& page)
{
    folderIcon_ = folder;
    pageIcon_ = page;
}

void HistoryModel::reload()
{
    beginResetModel();
    root_ = std::make_unique<Node>();
    today_ = store_.today();
    Node* period = nullptr;
    for (SiteCount& s : store_.sites(today_, &builtAt_)) {
        if (!period || period->key != s.key) {
            auto p = std::make_unique<Node>();
            p->parent = root_.get();
            p->row = int(root_->children.size());
            p->key = s.key;
            p->text = periodOf(QDate::fromJulianDay(daysOf(s.key, today_).first), today_).name;
            period = p.get();
            root_->children.push_back(std::move(p));
        }
        auto n = std::make_unique<Node>();
        n->kind = SiteNode;
        n->parent = period;
        n->row = int(period->children.size());
        n->site = std::move(s.site);
        n->pages = s.pages;
        period->children.push_back(std::move(n));
    }
    endResetModel();
}

// ---- following the store -------------------------------------------------------------------

void HistoryModel::apply(const HistoryChanges& changes)
{
    if (store_.today() != today_) {
        reload();  // "Today" moved on: every period may have a new name
        return;
    }
    for (const HistoryChange& c : changes) {
        if (c.sequence <= builtAt_)
            continue;  // read with the tree already
        switch (c.kind) {
        case HistoryChange::Visited:
            visited(c);
            break;
        case HistoryChange::Retitled:
            retitled(c);
            break;
        case HistoryChange::UrlRemoved:
            if (!c.site.isEmpty())
                leave(keyOfDay(c.day), c.site, c.url);
            break;
        case HistoryChange::DaysRemoved:
            if (Node* p = periodNode(keyOfDay(c.firstDay))) {
                if (Node* s = c.site.isEmpty() ? nullptr : siteNode(p, c.site))
                    removeChild(p, s->row);
                if (c.site.isEmpty() || p->children.empty())
                    removeChild(root_.get(), p->row);
            }
            break;
        case HistoryChange::Cleared:
            beginResetModel();
            root_ = std::make_unique<Node>();
            endResetModel();
            break;
        }
    }
}

void HistoryModel::visited(const HistoryChange& c)
{
    if (c.site.isEmpty())
        return;
    const int key = keyOfDay(c.day);
    if (c.previousDay >= 0) {
        const int before = keyOfDay(c.previousDay);
        Node* s = before == key ? siteNode(periodNode(key), c.site) : nullptr;
        if (s) {
            // Still in the same node: the page moves to the top with its title.
            if (s->filled)
                putPage(s, c.url, c.title);
            return;
        }
        if (before != key)
            leave(before, c.site, c.url);
    }
    enter(key, c.site, c.url, c.title);
}

void HistoryModel::retitled(const HistoryChange& c)
{
    Node* s = siteNode(periodNode(keyOfDay(c.day)), c.site);
    if (!s)
        return;
    for (const auto& child : s->children) {
        if (child->url == c.url) {
            child->title = c.title;
            const QModelIndex at = indexOf(child.get());
            emit dataChanged(at, at);
            return;
        }
    }
}

void HistoryModel::leave(int key, const QString& site, const QString& url)
{
    Node* p = periodNode(key);
    Node* s = p ? siteNode(p, site) : nullptr;
    if (!s)
        return;
    --s->pages;
    for (const auto& child : s->children) {
        if (child->url == url) {
            removeChild(s, child->row);
            break;
        }
    }
    if (s->pages <= 0)
        removeChild(p, s->row);
    if (p->children.empty())
        removeChild(root_.get(), p->row);
}

void HistoryModel::enter(int key, const QString& site, const QString& url, const QString& title)
{
    Node* p = periodNode(key);
    if (!p)
        p = addPeriod(key);
    Node* s = siteNode(p, site);
    if (!s)
        s = addSite(p, site);
    ++s->pages;
    if (s->pages == 1)
        s->filled = true;  // a new site node: the store holds nothing more for it
    if (s->filled)
        putPage(s, url, title);
}

void HistoryModel::putPage(Node* site, const QString& url, const QString& title)
{
    for (const auto& child : site->children) {
        if (child->url == url) {
            removeChild(site, child->row);
            break;
        }
    }
    auto page = std::make_unique<Node>();
    page->kind = PageItem;
    page->site = site->site;
    page->url = url;
    page->title = title;
    insertChild(site, 0, std::move(page));
}

HistoryModel::Node* HistoryModel::periodNode(int key) const
{
    for (const auto& p : root_->children) {
        if (p->key == key)
            return p.get();
    }
    return nullptr;
}

HistoryModel::Node* HistoryModel::siteNode(Node* period, const QString& site) const
{
    if (!period)
        return nullptr;
    auto& c = period->children;
    auto it = std::lower_bound(c.begin(), c.end(), site,
                               [](const std::unique_ptr<Node>& n, const QString& s) { return n->site < s; });
    return it != c.end() && (*it)->site == site ? it->get() : nullptr;
}

HistoryModel::Node* HistoryModel::addPeriod(int key)
{
    auto p = std::make_unique<Node>();
    p->key = key;
    p->text = periodOf(QDate::fromJulianDay(daysOf(key, today_).first), today_).name;
    auto& c = root_->children;
    // Before the first sibling with a greater key.
    const auto it = std::upper_bound(c.begin(), c.end(), key,
                                     [](int k, const std::unique_ptr<Node>& n) { return k < n->key; });
    Node* raw = p.get();
    insertChild(root_.get(), int(it - c.begin()), std::move(p));
    return raw;
}

HistoryModel::Node* HistoryModel::addSite(Node* period, const QString& site)
{
    auto n = std::make_unique<Node>();
    n->kind = SiteNode;
    n->site = site;
    auto& c = period->children;
    const auto it = std::lower_bound(c.begin(), c.end(), site,
                                     [](const std::unique_ptr<Node>& x, const QString& s) { return x->site < s; });
    Node* raw = n.get();
    insertChild(period, int(it - c.begin()), std::move(n));
    return raw;
}

void HistoryModel::insertChild(Node* parent, int row, std::unique_ptr<Node> child)
{
    beginInsertRows(indexOf(parent), row, row);
    child->parent = parent;
    auto& c = parent->children;
    c.insert(c.begin() + row, std::move(child));
    for (int i = row; i < int(c.size()); ++i)
        c[i]->row = i;
    endInsertRows();
}

void HistoryModel::removeChild(Node* parent, int row)
{
    beginRemoveRows(indexOf(parent), row, row);
    auto& c = parent->children;
    c.erase(c.begin() + row);
    for (int i = row; i < int(c.size()); ++i)
        c[i]->row = i;
    endRemoveRows();
}

int HistoryModel::keyOfDay(qint64 day) const
{
    return periodOf(QDate::fromJulianDay(day), today_).key;
}

// ---- questions about nodes ------------------------------------------------------------------

HistoryModel::Node* HistoryModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex HistoryModel::indexOf(const Node* node) const
{
    return node == root_.get() ? QModelIndex() : createIndex(node->row, 0, const_cast<Node*>(node));
}

HistoryModel::Kind HistoryModel::kind(const QModelIndex& index) const
{
    return nodeOf(index)->kind;
}

QString HistoryModel::url(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->url : QString();
}

QString HistoryModel::title(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->title : QString();
}

QString HistoryModel::site(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->site : QString();
}

int HistoryModel::periodKey(const QModelIndex& index) const
{
    const Node* n = nodeOf(index);
    while (n->parent && n->kind != PeriodNode)
        n = n->parent;
    return n->key;
}

std::pair<qint64, qint64> HistoryModel::days(const QModelIndex& index) const
{
    return daysOf(periodKey(index), today_);
}

QModelIndex HistoryModel::find(int key, const QString& site) const
{
    Node* p = periodNode(key);
    if (!p)
        return {};
    if (site.isEmpty())
        return indexOf(p);
    Node* s = siteNode(p, site);
    return s ? indexOf(s) : QModelIndex();
}

// ---- the model's interface -------------------------------------------------------------------

QModelIndex HistoryModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* p = nodeOf(parent);
    if (column != 0 || row < 0 || row >= int(p->children.size()))
        return {};
    return createIndex(row, 0, p->children[row].get());
}

QModelIndex HistoryModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    return indexOf(nodeOf(child)->parent);
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int HistoryModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool HistoryModel::hasChildren(const QModelIndex& parent) const
{
    const Node* n = nodeOf(parent);
    if (n->kind == SiteNode)
        return n->pages > 0 || !n->children.empty();
    return n->kind != PageItem && !n->children.empty();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* n = nodeOf(parent);
    return n->kind == SiteNode && !n->filled;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    Node* s = nodeOf(parent);
    if (s->kind != SiteNode || s->filled)
        return;
    s->filled = true;
    const auto range = daysOf(s->parent->key, today_);
    std::vector<PageRow> rows = store_.pages(s->site, range.first, range.second);
    if (rows.empty())
        return;
    beginInsertRows(parent, 0, int(rows.size()) - 1);
    for (PageRow& r : rows) {
        auto page = std::make_unique<Node>();
        page->kind = PageItem;
        page->parent = s;
        page->row = int(s->children.size());
        page->site = s->site;
        page->url = std::move(r.url);
        page->title = std::move(r.title);
        s->children.push_back(std::move(page));
    }
    endInsertRows();
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node* n = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        if (n->kind == PeriodNode)
            return n->text;
        if (n->kind == SiteNode)
            return n->site == QLatin1String(kMyComputer) ? historyText(kMyComputer) : n->site;
        return pageTitle(n->url, n->title);
    case Qt::ToolTipRole:
        return n->kind == PageItem ? QVariant(n->url) : QVariant();
    case Qt::DecorationRole:
        return n->kind == PageItem ? pageIcon_ : folderIcon_;
    case KindRole:
        return int(n->kind);
    case UrlRole:
        return n->url;
    case TitleRole:
        return n->title;
    default:
        return {};
    }
}

}  // namespace history
