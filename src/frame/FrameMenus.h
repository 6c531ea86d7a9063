#pragma once

#include "command/CommandRouter.h"
#include "command/MenuLayout.h"

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace frame {

// The menu bar built from the menu layout, and the keys of the key table. Every item and key
// issues its command id through the router; an item's enabled and checked state comes from the
// router when its menu opens (and on refreshState, which the frame's refresh timer calls for
// the bars).
class FrameMenus : public QObject {
    Q_OBJECT
public:
    FrameMenus(const command::CommandRouter& router, QWidget* shortcutOwner, QObject* parent = nullptr);

    QMenuBar* menuBar() const { return menuBar_; }
    QAction* action(int id) const { return actions_.value(id); }
    QMenu* findMenu(cmd::MenuId id) const { return menusById_.value(id); }
    void refreshState(QMenu* menu) const;
    // The check marks of every menu (the frame's refresh timer calls it).
    void refreshAll() const;
    // Fills a menu shown once (the tab menu) from a table, with the router's state of now.
    static void fillOnce(QMenu* menu, const std::vector<command::MenuEntry>& entries, const command::CommandRouter& router);
    // A pop-up of a menu filled once, by the id its table gives it; nullptr when none.
    static QMenu* findSubMenu(const QMenu* menu, cmd::MenuId id);

private:
    void fill(QMenu* menu, const std::vector<command::MenuEntry>& entries, QWidget* shortcutOwner);
    void bindKeys(QWidget* shortcutOwner);

    const command::CommandRouter& router_;
    QMenuBar* menuBar_;
    QHash<int, QAction*> actions_;
    QList<QMenu*> menus_;
    QHash<cmd::MenuId, QMenu*> menusById_;
};

}  // namespace frame
