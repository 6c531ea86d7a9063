#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QCompleter;
class QStandardItemModel;

namespace address {

// The completions offered under the address box while the user types: typed addresses
// first, then the history store's. The list only fills the box; Enter or a click on a
// completion opens what the box shows.
class CompletionPopup : public QObject {
    Q_OBJECT
public:
    // The visited addresses that complete `text`, at most `limit` of them.
    using HistorySource = std::function<QStringList(const QString& text, int limit)>;
    using TypedSource = std::function<QStringList()>;

    // `open` sends what the box shows.
    CompletionPopup(QComboBox* box, TypedSource typed, std::function<void()> open, QObject* parent = nullptr);

    void setHistorySource(HistorySource source) { historySource_ = std::move(source); }
    QCompleter* completer() const { return completer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void offer(const QString& text);
    void openText(const QString& text);

    QComboBox* box_;
    TypedSource typed_;
    std::function<void()> open_;
    QCompleter* completer_;
    QStandardItemModel* completions_;
    QPointer<QAbstractItemView> offered_;  // the completer's list
    HistorySource historySource_;
};

}  // namespace address
