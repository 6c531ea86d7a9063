#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
// The search field above the tree filters the visited pages by title and address as the user
// types: the matches, the last visited first, take the tree's place until the field is empty.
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
    QLineEdit* searchField() const { return search_; }
    QListWidget* results() const { return results_; }
    // The context menu of the node at `index` ("HisFolder" or "HisURL"); its actions carry
    // their command ids as data. The caller owns it.
    QMenu* menuFor(const QModelIndex& index);
    // A command of those menus on the node at `index`.
    void runCommand(int id, const QModelIndex& index);

    // The most matches the search shows.
    static constexpr int kMostResults = 300;

private:
    void clicked(const QModelIndex& index);
    void search();
    void showResultMenu(const QPoint& at);
    QMenu* pageMenu();
    void runPageCommand(int id, const QString& url, const QString& title);
    void showMenu(const QPoint& at);
    void showProperties(const QString& url);

    HistoryStore& store_;
    HistoryActions& actions_;
    HistoryModel* model_;
    QTreeView* view_;
    QLineEdit* search_;
    QListWidget* results_;
};

}  // namespace history
