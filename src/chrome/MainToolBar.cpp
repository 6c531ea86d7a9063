#include "chrome/MainToolBar.h"

#include "chrome/CustomizeToolbarDlg.h"
#include "chrome/ToolBarRules.h"
#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "frame/CMainFrame.h"
#include "frame/DropDownMenus.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "language/SideFiles.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

#include <QCursor>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace chrome {

namespace {

using S = settings::Settings;

// The menu of the menu bar that a drop-down button shows, by its title.
struct DropDown {
    int command;
    const char* menuTitle;  // context "Menu"
};
const DropDown kDropDowns[] = {
    {cmd::NewWindowButton, "&New"},
    {cmd::BrowseModeButton, "Browse Modes"},
    {cmd::FontButton, "Text Size"},
    {cmd::LoadImages, "Page Download Control"},
    {cmd::UseWebProxy, "&Web Proxy(Current Window)"},
    {cmd::AutoScroll, "&Auto Scrolling"},
    {cmd::UndoClose, "Undo Close"},
    {cmd::CurrentDefaultColor, "Set Page &Background Color"},
    {cmd::CleanHistoriesButton, "&Clean System"},
    {cmd::Encoding, "Encoding"},
};

QMenu* findSubmenu(const QList<QAction*>& actions, const QString& title)
{
    for (QAction* a : actions) {
        if (QMenu* m = a->menu()) {
            if (a->text() == title)
                return m;
            if (QMenu* inner = findSubmenu(m->actions(), title))
                return inner;
        }
    }
    return nullptr;
}

}  // namespace

MainToolBar::MainToolBar(frame::CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter)
{
    commands_.add({{cmd::CustomizeToolBar, [this] { customize(); }, {}},
                   // The Encode button's own click opens its list as well.
                   {cmd::Encoding, [this] { popUpMenuOf(cmd::Encoding); },
                    [this] { return command::CommandState{frame_.pageWindows() && frame_.pageWindows()->hasActive(), false}; }},
                   // Clean Histories has no command of its own: its click opens the Clean System list.
                   {cmd::CleanHistoriesButton, [this] { popUpMenuOf(cmd::CleanHistoriesButton); }, {}}});
    frame_.addCommandTable(&commands_);
    // A room that makes its menu after the bar was built (the proxy list) hands it in later.
    connect(&frame_.bars()->dropDowns(), &frame::DropDownMenus::added, this, [this](int command) {
        if (QToolButton* b = button(command))
            attachMenu(b, frame_.bars()->dropDowns().menu(command));
    });
    // Switched from the options sheet or the customise dialog alike: the pictures are read
    // again when their size or colour changed.
    store_.watch(&S::textLabel, this, [this] { build(false); });
    for (auto member : {&S::smallToolbar, &S::colorIcon})
        store_.watch(member, this, [this] { build(true); });
    build(true);
    // The New drop-down shows the kind of window Ctrl+N opens as its default item.
    if (QMenu* newMenu = dropDownMenu(cmd::NewWindowButton)) {
        connect(newMenu, &QMenu::aboutToShow, this, [this, newMenu] {
            newMenu->setDefaultAction(newMenu->actions().value(store_.values().newWindow));
        });
    }
}

QToolBar* MainToolBar::bar() const
{
    return frame_.bars()->band(cmd::ToolBar);
}

QToolButton* MainToolBar::button(int command) const
{
    for (QAction* a : bar()->actions()) {
        if (a->data().toInt() == command)
            return qobject_cast<QToolButton*>(bar()->widgetForAction(a));
    }
    return nullptr;
}

QString MainToolBar::bitmapsDir() const
{
    // The language in force may bring strips of its own (pictures with words on them).
    return language::sideFilePath(store_.paths().programDir, QStringLiteral("bitmaps/"));
}

void MainToolBar::build(bool reloadImages)
{
    const S& v = store_.values();
    if (reloadImages || images_.empty())
        images_.load(bitmapsDir(), v.smallToolbar, v.colorIcon);

    // The old buttons and menus go once the event that runs now has returned: the command that
    // asked for this rebuild may have come from one of them (the Options button, whose sheet
    // changes the labels), and its button is still handling its click.
    QToolBar* toolBar = bar();
    const QList<QAction*> old = toolBar->actions();
    toolBar->clear();
    for (QAction* a : old)
        a->deleteLater();
    for (QMenu* m : std::as_const(ownMenus_))
        m->deleteLater();
    ownMenus_.clear();

    const TextMode mode = textMode(v.textLabel);
    toolBar->setIconSize(QSize(images_.size(), images_.size()));
    toolBar->setToolButtonStyle(mode == TextMode::All              ? Qt::ToolButtonTextUnderIcon
                                : mode == TextMode::SelectiveRight ? Qt::ToolButtonTextBesideIcon
                                                                   : Qt::ToolButtonIconOnly);

    const auto& table = command::toolButtonTable();
    for (int index : command::toolBarOrder(store_.readToolBarButtons())) {
        const command::ToolButtonDef& def = table[static_cast<size_t>(index)];
        if (def.command == 0) {
            toolBar->addSeparator();
            continue;
        }
        const QString label = ui::menuText(QCoreApplication::translate("ToolBar", def.label));
        QAction* a = toolBar->addAction(images_.icon(def.image), label);
        a->setData(def.command);
        a->setToolTip(QCoreApplication::translate("ToolBar", def.label));
        a->setCheckable(command::isCheckCommand(def.command));
        const int command = def.command;
        connect(a, &QAction::triggered, this, [this, a = QPointer<QAction>(a), command] {
            frame_.runCommand(command);
            if (a && bar()->actions().contains(a))  // not rebuilt meanwhile
                frame_.bars()->showState(a);
        });
        auto* b = qobject_cast<QToolButton*>(toolBar->widgetForAction(a));
        if (!b)
            continue;
        if (def.dropDown)
            attachMenu(b, dropDownMenu(def.command));
        // A picture with no label beside it in the selective mode; the fixed size without
        // labels (a drop-down is wider by its arrow).
        if (mode == TextMode::SelectiveRight && !showsLabel(def, mode))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (mode == TextMode::None && !images_.empty()) {
            const QSize size = fixedButtonSize(v.smallToolbar);
            if (b->menu())
                b->setFixedHeight(size.height());
            else
                b->setFixedSize(size);
        }
    }
    frame_.bars()->refreshToolBar();
}

void MainToolBar::attachMenu(QToolButton* button, QMenu* menu)
{
    if (!menu)
        return;
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void MainToolBar::popUpMenuOf(int command)
{
    QToolButton* b = button(command);
    if (b && b->menu() && b->isVisible())
        b->showMenu();
    else if (QMenu* menu = dropDownMenu(command))
        menu->popup(QCursor::pos());
}

QMenu* MainToolBar::dropDownMenu(int command)
{
    if (QMenu* own = frame_.bars()->dropDowns().menu(command))
        return own;
    for (const DropDown& d : kDropDowns) {
        if (d.command == command)
            return findSubmenu(frame_.menus()->menuBar()->actions(), QCoreApplication::translate("Menu", d.menuTitle));
    }
    return ownDropDown(command);
}

QMenu* MainToolBar::ownDropDown(int command)
{
    const auto fill = fillers_.value(command);
    if (!fill)
        return nullptr;
    auto* menu = new QMenu(&frame_);
    connect(menu, &QMenu::aboutToShow, menu, [menu, fill] {
        menu->clear();
        fill(*menu);
    });
    ownMenus_ << menu;
    return menu;
}

void MainToolBar::setDropDown(int command, std::function<void(QMenu&)> fill)
{
    fillers_.insert(command, std::move(fill));
    build(false);
}

void MainToolBar::customize()
{
    CustomizeToolbarDlg dialog(command::toolBarOrder(store_.readToolBarButtons()), store_.values(),
                               bitmapsDir(), &frame_);
    if (!prompter_.runDialog(dialog))
        return;
    const std::vector<int> stored = dialog.storedOrder();
    for (size_t n = 0; n < stored.size(); ++n)
        store_.writeToolBarButton(static_cast<int>(n), stored[n]);
    const bool reload = dialog.smallIcons() != store_.values().smallToolbar || dialog.colourIcons() != store_.values().colorIcon;
    store_.set(&S::textLabel, dialog.textMode());
    store_.set(&S::smallToolbar, dialog.smallIcons());
    store_.set(&S::colorIcon, dialog.colourIcons());
    build(reload);
}

}  // namespace chrome
