/*
 * Registers the frame's window commands in one command table and wires the menus whose contents
 * follow the open windows. The constructor connects the tab bar's menu request, rebuilds the
 * Window menu's list each time it opens, attaches the Back and Forward history drop-downs, and
 * then builds the table. Each table entry pairs a command id with an action and, where given, a
 * state function whose two flags read here as "available" and "checked". Commands for a
 * right-clicked tab act on the tab index that showTabMenu stores before its menu opens. The list
 * items in the Window menu and the matching id range both select a tab by its offset from
 * WindowListFirst.
 */
#include "frame/WindowCommands.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/DropDownMenus.h"
#include "command/CommandIds.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"

#include <QAction>
#include <QMenu>

namespace frame {

WindowCommands::WindowCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store)
    : QObject(&frame), frame_(frame), pages_(pages), store_(store)
{
    connect(pages_.tabs().bar(), &CTabBarCtrl::menuRequested, this, &WindowCommands::showTabMenu);
    // The list is rebuilt on every aboutToShow, so it shows the tabs as they are at that moment.
    // When the frame has no Window menu, no list is kept.
    if (QMenu* windows = frame_.menus()->findMenu(cmd::MenuId::Window))
        connect(windows, &QMenu::aboutToShow, this, [this, windows] { rebuildWindowList(windows); });
    attachHistoryMenus();
    registerCommands();
}

// Flips one boolean setting, then rewrites browse mode 0 from four current values. Browse mode 0
// therefore stays in step with the one-by-one choices, whichever of the toggles ran.
void WindowCommands::toggleSetting(bool settings::Settings::*member)
{
    store_.toggle(member);
    // The user's browse mode follows the choices made one by one.
    const settings::Settings& s = store_.values();
    // The list is copied because values() is read-only. The whole list is then written back
    // through set.
    auto modes = s.browseModes;
    modes[0] = {s.addressInNewWindow, s.activeNew, s.linkInNewWindow, s.sequence};
    store_.set(&settings::Settings::browseModes, modes);
}

void WindowCommands::registerCommands()
{
    using S = settings::Settings;
    // Wraps an action so that it runs on the window under the tab last right-clicked. When
    // windowAt finds no window there, the command does nothing.
    auto onTab = [this](auto action) { return [this, action] { if (CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab())) action(w); }; };
    // The state is always available, and it is checked exactly when the boolean setting `m` is
    // true.
    auto check = [this](bool S::*m) { return [this, m] { return command::CommandState{true, store_.values().*m}; }; };
    auto needsWindow = [this] { return command::CommandState{pages_.activeWindow() != nullptr, false}; };
    // Previous and Next need at least two tabs to move between.
    auto needsTwo = [this] { return command::CommandState{pages_.tabs().bar()->count() > 1, false}; };

    std::vector<command::Command> table = {
        {cmd::NewBlank,
         [this] {
             pages_.openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Blank, {}, nullptr, true});
             frame_.bars()->focusAddressBox();  // a blank window waits for an address
         },
         {}},
        {cmd::NewHome, [this] { pages_.openWindow({OpenRequest::ReuseAndNavigate, OpenRequest::HomePage, {}, nullptr, true}); }, {}},
        {cmd::NewCurrent,
         [this] {
             if (CChildFrame* w = pages_.activeWindow())
                 pages_.openWindow({OpenRequest::FreshAndNavigate, OpenRequest::Address, PageWindowList::addressOf(w), nullptr, true});
         },
         needsWindow},
        {cmd::NewWindowButton, [this] { frame_.runCommand(cmd::NewBlank); }, {}},
        {cmd::NewWindowKey,
         [this] {
             // The setting picks a command by position: 0 runs NewBlank, 1 runs NewHome, and 2
             // runs NewCurrent. Any other value runs nothing.
             const int choice = store_.values().newWindow;
             const int ids[] = {cmd::NewBlank, cmd::NewHome, cmd::NewCurrent};
             if (choice >= 0 && choice <= 2)
                 frame_.runCommand(ids[choice]);
         },
         {}},
        {cmd::Close, [this] { if (CChildFrame* w = pages_.activeWindow()) pages_.closeWindow(w); }, needsWindow},
        {cmd::CloseAll, [this] { pages_.closeAllWindows(nullptr, store_.values().confirmCloseAll, true); }, needsWindow},
        {cmd::CloseAllKeepCurrent, [this] { pages_.closeAllWindows(pages_.activeWindow(), true, false); }, needsWindow},
        {cmd::TabCloseOthers, onTab([this](CChildFrame* w) { pages_.closeAllWindows(w, true, false); }), {}},
        {cmd::TabClose, onTab([this](CChildFrame* w) { pages_.closeWindow(w); }), {}},
        {cmd::UndoClose, [this] { pages_.undoClose(); }, [this] { return command::CommandState{!pages_.closedRing().empty(), false}; }},
        {cmd::ReopenClosedKey, [this] { pages_.undoClose(-1, true); }, [this] { return command::CommandState{!pages_.closedRing().empty(), false}; }},
        {cmd::RefreshAll,
         [this] {
             // Walks the tabs from the last one to the first.
             const auto windows = pages_.windowsInTabOrder();
             for (auto it = windows.rbegin(); it != windows.rend(); ++it)
                 (*it)->view()->browser()->refresh(page::CWebBrowser2::Refresh::Completely);
         },
         needsWindow},
        {cmd::StopAll,
         [this] {
             const auto windows = pages_.windowsInTabOrder();
             for (auto it = windows.rbegin(); it != windows.rend(); ++it)
                 (*it)->view()->browser()->stop();
         },
         needsWindow},
        {cmd::PreviousWindow,
         [this] { pages_.tabs().selectTab(pages_.tabs().bar()->currentIndex() - 1 < 0 ? pages_.tabs().bar()->count() - 1 : pages_.tabs().bar()->currentIndex() - 1); },
         needsTwo},
        {cmd::NextWindow,
         [this] { pages_.tabs().selectTab(pages_.tabs().bar()->currentIndex() + 1 >= pages_.tabs().bar()->count() ? 0 : pages_.tabs().bar()->currentIndex() + 1); },
         needsTwo},
        {cmd::LockWindow, [this] { pages_.tabs().toggleLock(pages_.activeWindow()); },
         [this] {
             // The command is available with an active window and is checked when that window is
             // locked.
             CChildFrame* w = pages_.activeWindow();
             return command::CommandState{w != nullptr, w && w->locked()};
         }},
        {cmd::TabLock, onTab([this](CChildFrame* w) { pages_.tabs().toggleLock(w); }),
         [this] {
             // The command is always available. It shows checked only when a window sits at the
             // right-clicked tab and that window is locked.
             CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab());
             return command::CommandState{true, w && w->locked()};
         }},
        {cmd::TabRefresh, onTab([](CChildFrame* w) { w->view()->browser()->refresh(page::CWebBrowser2::Refresh::Normal); }), {}},
        {cmd::TabStop, onTab([this](CChildFrame* w) { pages_.tabs().stopWindow(w); }), {}},
        {cmd::TabStickyName, onTab([this](CChildFrame* w) { pages_.tabs().editStickyName(w); }), {}},
        {cmd::TabProtect, onTab([this](CChildFrame* w) { pages_.protection().toggle(w); }),
         [this] {
             // This works like TabLock's state, with the window's protection in place of its lock.
             CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab());
             return command::CommandState{true, w && w->isProtected()};
         }},
        {cmd::MinimizeWindow, [this] { pages_.minimizeOrRestoreActive(true); }, needsWindow},
        {cmd::RestoreWindow, [this] { pages_.minimizeOrRestoreActive(false); }, needsWindow},
        {cmd::NewAddresses, [this] { toggleSetting(&S::addressInNewWindow); }, check(&S::addressInNewWindow)},
        {cmd::LinksInPages, [this] { toggleSetting(&S::linkInNewWindow); }, check(&S::linkInNewWindow)},
        {cmd::FavoritesLinks, [this] { toggleSetting(&S::favInNewWindow); }, check(&S::favInNewWindow)},
        {cmd::Histories, [this] { toggleSetting(&S::hisInNewWindow); }, check(&S::hisInNewWindow)},
        {cmd::LocalFiles, [this] { toggleSetting(&S::fileInNewWindow); }, check(&S::fileInNewWindow)},
        {cmd::ActivateNewWindow, [this] { toggleSetting(&S::activeNew); }, check(&S::activeNew)},
        {cmd::NextTab, [this] { toggleSetting(&S::nextTab); }, check(&S::nextTab)},
    };
    // TabFirst through TabFirst+9 select tabs 0 to 9 by position.
    for (int i = 0; i < 10; ++i)
        table.push_back({cmd::TabFirst + i, [this, i] { pages_.tabs().selectTab(i); }, {}});
    table.push_back({cmd::LastTab, [this] { pages_.tabs().selectTab(pages_.tabs().bar()->count() - 1); }, needsWindow});
    commands_.add(std::move(table));
    // The range WindowListFirst..WindowListFirst+255 matches the 256-item cap in
    // rebuildWindowList. An id maps to a tab index, so WindowListFirst+3 selects the fourth tab.
    commands_.addRange(cmd::WindowListFirst, cmd::WindowListFirst + 255,
                       [this](int id) { pages_.tabs().selectTab(id - cmd::WindowListFirst); });
    // There is one id per closed-window slot: UndoCloseFirst+2 reopens slot 2.
    commands_.addRange(cmd::UndoCloseFirst, cmd::UndoCloseFirst + ClosedRing::kSlots - 1,
                       [this](int id) { pages_.undoClose(id - cmd::UndoCloseFirst); });
    frame_.addCommandTable(&commands_);
}

void WindowCommands::showTabMenu(int index, QPoint at)
{
    // The index is stored before anything else, so the tab commands and their checked states
    // inside this menu act on this tab. A tab with no window opens no menu.
    pages_.tabs().setRightClickedTab(index);
    CChildFrame* w = pages_.tabs().bar()->windowAt(index);
    if (!w)
        return;
    QMenu menu;
    FrameMenus::fillOnce(&menu, command::tabMenu(), frame_.router());
    // The last item of the filled tab menu is treated as the Close item.
    QAction* close = menu.actions().value(menu.actions().size() - 1);
    if (store_.values().tabPos) {  // tabs at the top: "Close" first
        menu.removeAction(close);
        // Close goes before the old first item, and the separator is inserted between them. The
        // result is Close, a separator, then the rest.
        QAction* first = menu.actions().value(0);
        menu.insertAction(first, close);
        menu.insertSeparator(first);
    }
    // Receivers add their items here, before exec opens the menu.
    emit tabMenuFilled(&menu, w);
    // exec blocks until the menu closes. The menu lives on the stack and goes away when this
    // method returns.
    menu.exec(at);
}

void WindowCommands::attachHistoryMenus()
{
    // The drop-downs of the Back and Forward buttons list the active page's travel history;
    // the n-th entry goes n steps back (or forward).
    for (const int id : {cmd::Back, cmd::Forward}) {
        // The frame owns each drop-down, and the drop-downs are created once here.
        auto* menu = new QMenu(&frame_);
        connect(menu, &QMenu::aboutToShow, this, [this, menu, id] {
            // The menu is emptied and refilled on each show, so that it lists the travel history
            // of whichever page is active then.
            menu->clear();
            CChildFrame* w = pages_.activeWindow();
            if (!w)
                return;
            page::CWebBrowser2* b = w->view()->browser();
            const QStringList titles = id == cmd::Back ? b->backTitles() : b->forwardTitles();
            for (int i = 0; i < titles.size(); ++i) {
                // Entry i (counting from 0) goes i+1 steps. Forward entries use negative steps, so
                // the third Forward title gives -3.
                const int steps = id == cmd::Back ? i + 1 : -(i + 1);
                menu->addAction(ui::menuText(titles[i]), this, [this, steps] {
                    // The active window is looked up again when the item is chosen, rather than
                    // kept from when the menu was filled.
                    if (CChildFrame* active = pages_.activeWindow())
                        active->view()->browser()->goBackOrForward(steps);
                });
            }
        });
        frame_.bars()->dropDowns().set(id, menu);
    }
}

void WindowCommands::rebuildWindowList(QMenu* menu)
{
    // Below the last separator: one item per tab, in tab order, the active one checked.
    const QList<QAction*> actions = menu->actions();
    // Finds the last separator. With no separator, last stays at -1 and every item in the menu is
    // removed.
    qsizetype last = actions.size() - 1;
    while (last >= 0 && !actions[last]->isSeparator())
        --last;
    for (qsizetype i = last + 1; i < actions.size(); ++i) {
        // These items came from addAction in an earlier rebuild, so they are deleted here as well
        // as removed from the menu.
        menu->removeAction(actions[i]);
        delete actions[i];
    }
    // The cap of 256 items keeps each item's id inside the WindowListFirst range registered above.
    const int count = std::min(pages_.tabs().bar()->count(), 256);
    for (int i = 0; i < count; ++i) {
        CChildFrame* w = pages_.tabs().bar()->windowAt(i);
        // The number after "&" becomes the item's accelerator, and the title is cut to 60
        // characters.
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(ui::menuText(w->windowTitle().left(60))));
        a->setCheckable(true);
        a->setChecked(w == pages_.activeWindow());
        const int id = cmd::WindowListFirst + i;
        // The item runs its range id through the frame rather than selecting the tab directly.
        connect(a, &QAction::triggered, this, [this, id] { frame_.runCommand(id); });
    }
}

}  // namespace frame
