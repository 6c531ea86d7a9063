#pragma once

#include "address/TypedUrlHistory.h"
#include "command/CommandRouter.h"

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
#include <QComboBox>
class QCompleter;
class QStandardItemModel;

namespace frame {
class CChildFrame;
class CMainFrame;
class PageWindowList;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace address {

// The address box and every other road by which typed or dropped text becomes an address:
// Enter, a pick from the list, drops on the box and on tabs, the clipboard, the Open dialog
// and the function keys; the list of typed addresses; the alias, shortcut and quick-search
// editors. The rules themselves are AddressResolver's.
class AddressBar : public QObject {
    Q_OBJECT
public:
    AddressBar(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
               ui::Prompter& prompter, platform::Registry& registry);

    QComboBox* box() const { return box_; }
    QStringList items() const;

    // Addresses of the history store that the typed text completes to; they are offered after
    // the typed addresses.
    using HistorySource = std::function<QStringList(const QString& text)>;
    void setHistorySource(HistorySource source) { historySource_ = std::move(source); }
    QCompleter* completer() const { return completer_; }

    // The roads, callable directly (tests and the key and drop handlers use them).
    void enter();
    void pick(int index);
    bool dropOnBox(const QString& text);
    bool dropOnTab(int tabIndex, const QString& text);
    void functionKey(int key, bool ctrl = false);  // 2 .. 12; with Ctrl held it opens a new window
    // "Input Alias" filled with a name and URL; on OK the alias is set at once.
    void addAlias(const QString& name, const QString& url);
    // "Set Shortcuts" with the URL in its edit; OK stores the keys.
    void addShortcut(const QString& url);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frame::CChildFrame* windowFor(bool newWindow);
    void navigate(frame::CChildFrame* window, const QString& address);
    void registerCommands();
    void insertItem(int index, const QString& text);
    void offerCompletions(const QString& text);
    void openCompletion(const QString& text);
    void assignAlias();
    void assignShortcut();

    frame::CMainFrame& frame_;
    frame::PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    TypedUrlHistory history_;
    QPointer<QComboBox> box_;  // goes with its tool bar, which may go first as the frame closes
    QCompleter* completer_;
    QPointer<QAbstractItemView> listView_;
    QPointer<QAbstractItemView> offered_;  // the completer's list
    QStandardItemModel* completions_;
    HistorySource historySource_;
    command::CommandTable commands_;
    bool selectOnRelease_ = false;
    bool listChoice_ = false;  // an item of the open list was just chosen
};

}  // namespace address
