/*
 * Feeds closed pages into a ClosedRing and rebuilds the Undo Close menu after every change,
 * because taking an entry shifts slots and each menu item names its slot.
 */
#include "frame/ClosedWindows.h"

#include "frame/CMainFrame.h"
#include "command/CommandIds.h"
#include "frame/FrameMenus.h"
#include "ui/PlainText.h"

#include <QAction>
#include <QMenu>

namespace frame {

ClosedWindows::ClosedWindows(CMainFrame& frame, Reopen reopen)
    : QObject(&frame), frame_(frame), reopen_(std::move(reopen)), menu_(frame.menus()->findMenu(cmd::MenuId::UndoClose))
{
}

void ClosedWindows::add(const QString& address, const QString& title, int tab)
{
    if (address.isEmpty() || address == QLatin1String("about:blank"))
        return;
    ring_.add(address, title, tab);
    rebuildMenu();
}

void ClosedWindows::undoClose(int slot, bool inFront)
{
    // A negative slot takes the newest entry; a slot the ring does not hold yields nothing, and
    // then the menu is left as it is.
    const std::optional<ClosedRing::Entry> e = slot < 0 ? ring_.takeNewest() : ring_.take(slot);
    if (!e)
        return;
    if (!e->address.isEmpty())
        reopen_(*e, inFront);
    rebuildMenu();
}

void ClosedWindows::rebuildMenu()
{
    if (!menu_)
        return;
    const QList<QAction*> actions = menu_->actions();
    // The first two actions of the menu stay; every later one is deleted and made again.
    for (int i = 2; i < actions.size(); ++i) {
        menu_->removeAction(actions[i]);
        delete actions[i];
    }
    for (int slot : ring_.slotsNewestFirst()) {
        QAction* a = menu_->addAction(ui::menuText(ring_.at(slot).title.left(40)));
        const int id = cmd::UndoCloseFirst + slot;
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
}

}  // namespace frame
