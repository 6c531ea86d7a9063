/*
 * Builds the menu bar and the window-wide keys from the command tables, sending every item and key
 * to the router by command id. The constructor fills each top menu recursively, recording its
 * pop-ups and actions, then binds the key table as extra actions on the shortcut owner. An item's
 * state is taken from the router when its menu is about to show and is undone when the menu hides.
 * refreshAll updates only check marks. fillOnce builds a one-off menu whose state is fixed when it
 * is built, and it tags pop-ups with a property that findSubMenu looks up.
 */
#include "frame/FrameMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace frame {

namespace {

QString menuText(const char* source)
{
    return QCoreApplication::translate("Menu", source);
}

QString textOf(const command::MenuEntry& e)
{
    // A key bound elsewhere shows after a tab, as Qt shows the key of an item.
    QString text = menuText(e.text);
    // An entry with its own shortcut gets its key shown by Qt. Otherwise the key from shownKey, if
    // there is one, is appended by hand.
    if (const char* key = e.shortcut ? nullptr : command::shownKey(e))
        text += QLatin1Char('\t') + QString::fromUtf8(key);
    return text;
}

// This property sits on a pop-up's menu action and holds its MenuId, so findSubMenu can find
// pop-ups in menus built by fillOnce, which keeps no map.
constexpr char kMenuIdProperty[] = "menuId";

}  // namespace

FrameMenus::FrameMenus(const command::CommandRouter& router, QWidget* shortcutOwner, QObject* parent)
    : QObject(parent), router_(router), menuBar_(new QMenuBar)
{
    for (const command::MenuEntry& top : command::mainMenu()) {
        QMenu* menu = menuBar_->addMenu(menuText(top.text));
        menus_ << menu;
        // Only pop-ups with an id go into menusById_ for findMenu, but every menu goes into menus_
        // for refreshAll.
        if (top.menu != cmd::MenuId::None)
            menusById_.insert(top.menu, menu);
        fill(menu, top.children, shortcutOwner);
    }
    bindKeys(shortcutOwner);
}

void FrameMenus::bindKeys(QWidget* shortcutOwner)
{
    for (const command::KeyBinding& binding : command::keyBindings()) {
        // Each binding gets its own action on the shortcut owner, which may carry several keys.
        // WindowShortcut makes the keys work anywhere in that window.
        auto* a = new QAction(shortcutOwner);
        QList<QKeySequence> keys;
        for (const char* key : binding.keys)
            keys << QKeySequence(QString::fromUtf8(key));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = binding.id;
        connect(a, &QAction::triggered, this, [this, id] { router_.run(id); });
        shortcutOwner->addAction(a);
    }
}

void FrameMenus::fillOnce(QMenu* menu, const std::vector<command::MenuEntry>& entries, const command::CommandRouter& router)
{
    for (const command::MenuEntry& e : entries) {
        // A null text marks a separator; text with id 0 marks a pop-up.
        if (!e.text) {
            menu->addSeparator();
        } else if (e.id == 0) {
            QMenu* sub = menu->addMenu(menuText(e.text));
            fillOnce(sub, e.children, router);
            // A pop-up that ends up empty is greyed rather than removed.
            sub->setEnabled(!sub->isEmpty());
            if (e.menu != cmd::MenuId::None)
                sub->menuAction()->setProperty(kMenuIdProperty, static_cast<int>(e.menu));
        } else {
            QAction* a = menu->addAction(textOf(e));
            a->setData(e.id);
            const command::CommandState s = router.state(e.id);
            a->setCheckable(e.checkable);
            a->setChecked(e.checkable && s.checked);
            a->setEnabled(s.enabled);
            const int id = e.id;
            // The menu is the context, so the connection ends when the menu is destroyed. The
            // router is captured by reference and must outlive the menu.
            connect(a, &QAction::triggered, menu, [&router, id] { router.run(id); });
        }
    }
}

QMenu* FrameMenus::findSubMenu(const QMenu* menu, cmd::MenuId id)
{
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->property(kMenuIdProperty).toInt() == static_cast<int>(id))
            return a->menu();
    }
    return nullptr;
}

void FrameMenus::fill(QMenu* menu, const std::vector<command::MenuEntry>& entries, QWidget* shortcutOwner)
{
    // Items show their state while their menu is open; otherwise they stay enabled, so that
    // their keys always reach the router, which asks the update handler itself.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshState(menu); });
    connect(menu, &QMenu::aboutToHide, this, [menu] {
        for (QAction* a : menu->actions())
            a->setEnabled(true);
    });
    for (const command::MenuEntry& e : entries) {
        if (!e.text) {
            menu->addSeparator();
            continue;
        }
        if (e.id == 0) {
            QMenu* sub = menu->addMenu(menuText(e.text));
            menus_ << sub;
            if (e.menu != cmd::MenuId::None)
                menusById_.insert(e.menu, sub);
            fill(sub, e.children, shortcutOwner);
            continue;
        }
        QAction* a = menu->addAction(textOf(e));
        a->setData(e.id);
        a->setCheckable(e.checkable);
        if (e.shortcut) {
            a->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut)));
            a->setShortcutContext(Qt::WindowShortcut);
            shortcutOwner->addAction(a);  // keys work while the menu bar is hidden too
        }
        const int id = e.id;
        connect(a, &QAction::triggered, this, [this, id] { router_.run(id); });
        // If the layout lists an id twice, only the last action is kept.
        actions_.insert(id, a);
    }
}

void FrameMenus::refreshState(QMenu* menu) const
{
    for (QAction* a : menu->actions()) {
        const int id = a->data().toInt();
        // Separators and pop-up actions carry no data, which reads as 0, so they are skipped.
        if (id <= 0)
            continue;
        const command::CommandState s = router_.state(id);
        a->setEnabled(s.enabled);
        if (a->isCheckable())
            a->setChecked(s.checked);
    }
}

void FrameMenus::refreshAll() const
{
    // Check marks only (the bars show them); enabling is left to the open menu.
    for (QMenu* m : menus_) {
        // Pop-ups are in menus_ as well, so nested items are reached without recursion.
        for (QAction* a : m->actions()) {
            const int id = a->data().toInt();
            if (id > 0 && a->isCheckable())
                a->setChecked(router_.state(id).checked);
        }
    }
}

}  // namespace frame
