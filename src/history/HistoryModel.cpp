/*
 * Serves the history to Qt views as a tree: period nodes under an invisible root, site nodes under
 * each period, page items under each site. reload builds periods and sites from the store's
 * per-site counts. A site's pages are read only when the view asks through canFetchMore and
 * fetchMore. Afterwards HistoryFollower edits the tree through the methods below, each emitting
 * the matching row signals. Each node stores its own row, periods stay sorted by key and sites by
 * name; indexOf and the binary searches rely on both.
 */
#include "history/HistoryModel.h"

#include "history/HistoryFollower.h"
#include "history/HistoryRules.h"
#include "history/HistoryStore.h"
#include "history/HistoryTexts.h"

#include <algorithm>

namespace history {

HistoryModel::HistoryModel(HistoryStore& store, QObject* parent)
    : QAbstractItemModel(parent),
      store_(store),
      root_(std::make_unique<HistoryNode>()),
      follower_(std::make_unique<HistoryFollower>(*this))
{
    // Every commit the store reports goes to the follower, which skips those reload already read,
    // using builtAt_.
    connect(&store_, &HistoryStore::changed, this, [this](const HistoryChanges& c) { follower_->apply(c); });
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
    root_ = std::make_unique<HistoryNode>();
    today_ = store_.today();
    HistoryNode* period = nullptr;
    // sites() sets builtAt_ to the commit its read reflects. Its rows must come grouped by
    // ascending period key, with sites ascending within each group, since a new period node starts
    // whenever the key changes and later lookups binary-search these lists.
    for (SiteCount& s : store_.sites(today_, &builtAt_)) {
        if (!period || period->key != s.key) {
            auto p = std::make_unique<HistoryNode>();
            p->parent = root_.get();
            p->row = int(root_->children.size());
            p->key = s.key;
            // A period's name comes from the first day of its range, judged against today_, just
            // as in addPeriod.
            p->text = periodOf(QDate::fromJulianDay(daysOf(s.key, today_).first), today_).name;
            period = p.get();
            root_->children.push_back(std::move(p));
        }
        auto n = std::make_unique<HistoryNode>();
        n->kind = SiteNode;
        n->parent = period;
        n->row = int(period->children.size());
        n->site = std::move(s.site);
        // Only the count is kept here. The page items are left for fetchMore.
        n->pages = s.pages;
        period->children.push_back(std::move(n));
    }
    endResetModel();
}

// ---- the follower's edits -------------------------------------------------------------------

void HistoryModel::putPage(HistoryNode* site, const QString& url, const QString& title)
{
    // A URL already listed is taken out first, so a revisit moves it to row 0 instead of listing
    // it twice.
    for (const auto& child : site->children) {
        if (child->url == url) {
            removeChild(site, child->row);
            break;
        }
    }
    auto page = std::make_unique<HistoryNode>();
    page->kind = PageItem;
    page->site = site->site;
    page->url = url;
    page->title = title;
    insertChild(site, 0, std::move(page));
}

HistoryNode* HistoryModel::periodNode(int key) const
{
    for (const auto& p : root_->children) {
        if (p->key == key)
            return p.get();
    }
    return nullptr;
}

HistoryNode* HistoryModel::siteNode(HistoryNode* period, const QString& site) const
{
    if (!period)
        return nullptr;
    auto& c = period->children;
    // Binary search by site name, valid only while the children stay sorted, as addSite and reload
    // keep them.
    auto it = std::lower_bound(c.begin(), c.end(), site,
                               [](const std::unique_ptr<HistoryNode>& n, const QString& s) { return n->site < s; });
    return it != c.end() && (*it)->site == site ? it->get() : nullptr;
}

HistoryNode* HistoryModel::addPeriod(int key)
{
    auto p = std::make_unique<HistoryNode>();
    p->key = key;
    p->text = periodOf(QDate::fromJulianDay(daysOf(key, today_).first), today_).name;
    auto& c = root_->children;
    // Before the first sibling with a greater key.
    const auto it = std::upper_bound(c.begin(), c.end(), key,
                                     [](int k, const std::unique_ptr<HistoryNode>& n) { return k < n->key; });
    // The pointer stays valid after the move, because the node itself does not move.
    HistoryNode* raw = p.get();
    // upper_bound keeps the root's children in ascending key order. With keys 0 and 2, a new key 1
    // lands at row 1.
    insertChild(root_.get(), int(it - c.begin()), std::move(p));
    return raw;
}

HistoryNode* HistoryModel::addSite(HistoryNode* period, const QString& site)
{
    auto n = std::make_unique<HistoryNode>();
    n->kind = SiteNode;
    n->site = site;
    auto& c = period->children;
    // lower_bound keeps the sites ascending, so siteNode's search stays valid.
    const auto it = std::lower_bound(c.begin(), c.end(), site,
                                     [](const std::unique_ptr<HistoryNode>& x, const QString& s) { return x->site < s; });
    HistoryNode* raw = n.get();
    insertChild(period, int(it - c.begin()), std::move(n));
    return raw;
}

void HistoryModel::setTitle(HistoryNode* page, const QString& title)
{
    page->title = title;
    const QModelIndex at = indexOf(page);
    emit dataChanged(at, at);
}

void HistoryModel::clear()
{
    beginResetModel();
    // today_ and builtAt_ are kept, so later commits still apply to the empty tree.
    root_ = std::make_unique<HistoryNode>();
    endResetModel();
}

void HistoryModel::insertChild(HistoryNode* parent, int row, std::unique_ptr<HistoryNode> child)
{
    // For the root, indexOf gives the invalid index that Qt uses for top-level rows.
    beginInsertRows(indexOf(parent), row, row);
    child->parent = parent;
    auto& c = parent->children;
    c.insert(c.begin() + row, std::move(child));
    // Rows after the insertion point shift by one. indexOf and parent() return each node's stored
    // row, so all of these rows are renumbered.
    for (int i = row; i < int(c.size()); ++i)
        c[i]->row = i;
    endInsertRows();
}

void HistoryModel::removeChild(HistoryNode* parent, int row)
{
    beginRemoveRows(indexOf(parent), row, row);
    auto& c = parent->children;
    // Erasing the unique_ptr destroys the node and its whole subtree, so pointers into it are dead
    // afterwards.
    c.erase(c.begin() + row);
    for (int i = row; i < int(c.size()); ++i)
        c[i]->row = i;
    endRemoveRows();
}

int HistoryModel::keyOfDay(qint64 day) const
{
    // Keys are figured against today_, not the store's today; apply reloads when the two differ.
    return periodOf(QDate::fromJulianDay(day), today_).key;
}

// ---- questions about nodes ------------------------------------------------------------------

HistoryNode* HistoryModel::nodeOf(const QModelIndex& index) const
{
    // An invalid index stands for the root, so the Qt methods below treat the top level like any
    // other node.
    return index.isValid() ? static_cast<HistoryNode*>(index.internalPointer()) : root_.get();
}

QModelIndex HistoryModel::indexOf(const HistoryNode* node) const
{
    // Correct only while node->row is current, which insertChild and removeChild keep.
    return node == root_.get() ? QModelIndex() : createIndex(node->row, 0, const_cast<HistoryNode*>(node));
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
    const HistoryNode* n = nodeOf(index);
    // Climbs from a page or site up to its period. For an invalid index it stops at the root and
    // returns the root's key.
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
    HistoryNode* p = periodNode(key);
    if (!p)
        return {};
    if (site.isEmpty())
        return indexOf(p);
    HistoryNode* s = siteNode(p, site);
    return s ? indexOf(s) : QModelIndex();
}

// ---- the model's interface -------------------------------------------------------------------

QModelIndex HistoryModel::index(int row, int column, const QModelIndex& parent) const
{
    const HistoryNode* p = nodeOf(parent);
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
    const HistoryNode* n = nodeOf(parent);
    // A site with pages in the store shows an expander before they are loaded, which leads the
    // view to call canFetchMore and fetchMore.
    if (n->kind == SiteNode)
        return n->pages > 0 || !n->children.empty();
    return n->kind != PageItem && !n->children.empty();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    const HistoryNode* n = nodeOf(parent);
    return n->kind == SiteNode && !n->filled;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    HistoryNode* s = nodeOf(parent);
    if (s->kind != SiteNode || s->filled)
        return;
    // Marked before reading, so a site whose read returns nothing is not asked again.
    s->filled = true;
    // The parent period's key, turned into its first and last Julian day, bounds the read.
    const auto range = daysOf(s->parent->key, today_);
    std::vector<PageRow> rows = store_.pages(s->site, range.first, range.second);
    if (rows.empty())
        return;
    // An unloaded site node has no children yet, since putPage runs only on filled nodes. So the
    // rows go in at 0 to n-1: three rows announce rows 0 to 2.
    beginInsertRows(parent, 0, int(rows.size()) - 1);
    for (PageRow& r : rows) {
        auto page = std::make_unique<HistoryNode>();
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
    const HistoryNode* n = nodeOf(index);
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
