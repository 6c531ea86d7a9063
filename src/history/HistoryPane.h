#pragma once

#include <QWidget>

class QMenu;
class QModelIndex;
class QTreeView;

namespace history {

class HistoryActions;
class HistoryModel;
class HistoryStore;

// The history tree as a side pane (the explorer bar's "History"):
//
//   HistoryPane(HistoryStore& store, HistoryActions& actions, QWidget* parent = nullptr);
//
// In the program both come from the history room: `new HistoryPane(room.store(), room,
// parent)` (history::HistoryRoom is the HistoryActions). The pane reads the tree from the
// store when it is made and follows new visits by itself; refresh() reads it whole again
// (the explorer bar's "refresh its content"); title() is the pane's caption.
//
// A click on a page item opens it (a new page window with HisInNewWindow or Ctrl); a click
// on a period or site opens or closes it. A right click shows "HisFolder" ("&Delete": every
// visit of that period or site) or "HisURL" ("&Add to Favorites...", "&Delete",
// "&Properties").
class HistoryPane : public QWidget {
    Q_OBJECT
public:
    HistoryPane(HistoryStore& store, HistoryActions& actions, QWidget* parent = nullptr);
    ~HistoryPane() override;

    static QString title();  // "History"
    void refresh();

    HistoryModel* model() const { return model_; }
    QTreeView* view() const { return view_; }
    // The context menu of the node at `index` ("HisFolder" or "HisURL"); its actions carry
    // their command ids as data. The caller owns it.
    QMenu* menuFor(const QModelIndex& index);
    // A command of those menus on the node at `index`.
    void runCommand(int id, const QModelIndex& index);

private:
    void clicked(const QModelIndex& index);
    void showMenu(const QPoint& at);
    void showProperties(const QModelIndex& index);

    HistoryStore& store_;
    HistoryActions& actions_;
    HistoryModel* model_;
    QTreeView* view_;
};

}  // namespace history
