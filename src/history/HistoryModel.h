#pragma once

#include "history/HistoryNode.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QIcon>

#include <memory>
#include <utility>

namespace history {

class HistoryFollower;
class HistoryStore;

// The history tree: period nodes in ascending key order, their site nodes in order of the
// site's name, and the page items of a site, filled when the site is first expanded (the
// last visited first). Built from the store once; afterwards a HistoryFollower applies the
// store's commits node by node, and the tree is read whole again only when asked or when
// the day changed.
class HistoryModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using Kind = HistoryNode::Kind;
    static constexpr Kind PeriodNode = HistoryNode::PeriodNode;
    static constexpr Kind SiteNode = HistoryNode::SiteNode;
    static constexpr Kind PageItem = HistoryNode::PageItem;
    enum Role { KindRole = Qt::UserRole + 1, UrlRole, TitleRole };

    explicit HistoryModel(HistoryStore& store, QObject* parent = nullptr);
    ~HistoryModel() override;

    // Reads the periods and sites again, as of the store's today.
    void reload();
    QDate today() const { return today_; }
    void setIcons(const QIcon& folder, const QIcon& page);

    Kind kind(const QModelIndex& index) const;
    QString url(const QModelIndex& index) const;      // of a page item
    QString title(const QModelIndex& index) const;    // of a page item, as stored (may be empty)
    QString site(const QModelIndex& index) const;     // of a site node or page item
    int periodKey(const QModelIndex& index) const;
    // The days (Julian) of the period the index lies in.
    std::pair<qint64, qint64> days(const QModelIndex& index) const;
    // The node of a period key and, with `site`, of that site under it; invalid when absent.
    QModelIndex find(int key, const QString& site = {}) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The edits the follower makes, each announced to the views.
    friend class HistoryFollower;
    HistoryNode* periodNode(int key) const;
    HistoryNode* siteNode(HistoryNode* period, const QString& site) const;
    HistoryNode* addPeriod(int key);
    HistoryNode* addSite(HistoryNode* period, const QString& site);
    // The page goes to the top of the site node (out of the place it had there).
    void putPage(HistoryNode* site, const QString& url, const QString& title);
    void setTitle(HistoryNode* page, const QString& title);
    void removeChild(HistoryNode* parent, int row);
    void insertChild(HistoryNode* parent, int row, std::unique_ptr<HistoryNode> child);
    void clear();
    int keyOfDay(qint64 day) const;

    QModelIndex indexOf(const HistoryNode* node) const;
    HistoryNode* nodeOf(const QModelIndex& index) const;

    HistoryStore& store_;
    std::unique_ptr<HistoryNode> root_;
    std::unique_ptr<HistoryFollower> follower_;
    QDate today_;
    quint64 builtAt_ = 0;  // the commit the tree was read at
    QIcon folderIcon_, pageIcon_;
};

}  // namespace history
