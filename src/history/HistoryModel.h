#pragma once

#include "history/HistoryChange.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QIcon>

#include <memory>
#include <utility>
#include <vector>

namespace history {

class HistoryStore;

// The history tree: period nodes in ascending key order, their site nodes in order of the
// site's name, and the page items of a site, filled when the site is first expanded (the
// last visited first). Built from the store once; afterwards it follows the store's commits
// node by node, and reads the store whole again only when asked or when the day changed.
class HistoryModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Kind { PeriodNode, SiteNode, PageItem };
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
    struct Node;
    void apply(const HistoryChanges& changes);
    void visited(const HistoryChange& c);
    void retitled(const HistoryChange& c);
    // The URL leaves the site node of period `key` (one page fewer there).
    void leave(int key, const QString& site, const QString& url);
    void enter(int key, const QString& site, const QString& url, const QString& title);
    Node* periodNode(int key) const;
    Node* siteNode(Node* period, const QString& site) const;
    Node* addPeriod(int key);
    Node* addSite(Node* period, const QString& site);
    void putPage(Node* site, const QString& url, const QString& title);
    void removeChild(Node* parent, int row);
    void insertChild(Node* parent, int row, std::unique_ptr<Node> child);
    QModelIndex indexOf(const Node* node) const;
    Node* nodeOf(const QModelIndex& index) const;
    int keyOfDay(qint64 day) const;

    HistoryStore& store_;
    std::unique_ptr<Node> root_;
    QDate today_;
    quint64 builtAt_ = 0;  // the commit the tree was read at
    QIcon folderIcon_, pageIcon_;
};

}  // namespace history
