#pragma once

#include "frame/CommandRouter.h"
#include "frame/MenuLayout.h"

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace frame {

// The menu bar built from the menu layout. Every item issues its command id through the
// router; its enabled and checked state comes from the router when its menu opens (and on
// refreshState, which the frame's refresh timer calls for the bars).
class FrameMenus : public QObject {
    Q_OBJECT
public:
    FrameMenus(const CommandRouter& router, QWidget* shortcutOwner, QObject* parent = nullptr);

    QMenuBar* menuBar() const { return menuBar_; }
    QAction* action(int id) const { return actions_.value(id); }
    // The pop-up with this text (without "&") at the top level or below; nullptr if none.
    QMenu* findMenu(const QString& plainText) const;
    void refreshState(QMenu* menu) const;
    // The check marks of every menu (the frame's refresh timer calls it).
    void refreshAll() const;

private:
    void fill(QMenu* menu, const std::vector<MenuEntry>& entries, QWidget* shortcutOwner);

    const CommandRouter& router_;
    QMenuBar* menuBar_;
    QHash<int, QAction*> actions_;
    QList<QMenu*> menus_;
};

}  // namespace frame
