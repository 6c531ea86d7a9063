#pragma once

#include "address/CompletionPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QCompleter;

namespace frame {
class AddressHost;
class AddressTargets;
}
namespace platform {
class Registry;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace address {

class AddressCommands;
class TypedAddressList;

// The address box and every other road by which typed or dropped text becomes an address:
// Enter, a pick from the list, drops on the box and on tabs and the function keys. The rules
// themselves are AddressResolver's; the completions, the list of typed addresses and the
// room's commands are parts of their own.
class AddressBar : public QObject {
    Q_OBJECT
public:
    AddressBar(frame::AddressHost& frame, frame::AddressTargets& pages, settings::SettingsStore& store,
               ui::Prompter& prompter, platform::Registry& registry);
    ~AddressBar() override;

    QComboBox* box() const { return box_; }
    QStringList items() const;

    // Addresses of the history store that the typed text completes to; they are offered after
    // the typed addresses.
    using HistorySource = CompletionPopup::HistorySource;
    void setHistorySource(HistorySource source) { completions_->setHistorySource(std::move(source)); }
    QCompleter* completer() const { return completions_->completer(); }

    // The roads, callable directly (tests and the key and drop handlers use them).
    void enter();
    // Enter, with the resolved address passed through `rewrite` once (a web proxy or translator
    // chosen from the Go button's drop-down), in whichever window the address opens.
    void enterThrough(const std::function<QString(const QString&)>& rewrite);
    void pick(int index);
    bool dropOnBox(const QString& text);
    bool dropOnTab(int tabIndex, const QString& text);
    void functionKey(int key, bool ctrl = false);  // 2 .. 12; with Ctrl held it opens a new window
    // The box's list of typed addresses opens, or closes when it is open.
    void toggleList();
    // "Input Alias" filled with a name and URL; on OK the alias is set at once.
    void addAlias(const QString& name, const QString& url);
    // "Set Shortcuts" with the URL in its edit; OK stores the keys.
    void addShortcut(const QString& url);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watchListChoice(QObject* watched, QEvent* e);
    bool boxEvent(QObject* watched, QEvent* e);
    bool tabBarEvent(QEvent* e);

    frame::AddressHost& frame_;
    frame::AddressTargets& pages_;
    settings::SettingsStore& store_;
    QPointer<QComboBox> box_;  // goes with its tool bar, which may go first as the frame closes
    std::unique_ptr<TypedAddressList> typed_;
    CompletionPopup* completions_;
    std::unique_ptr<AddressCommands> commands_;
    QPointer<QAbstractItemView> listView_;
    bool selectOnRelease_ = false;
    bool listChoice_ = false;  // an item of the open list was just chosen
    std::function<QString(const QString&)> oneTimeRewrite_;  // set for one enterThrough
};

}  // namespace address
