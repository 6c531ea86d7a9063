#include "chrome/MainToolBar.h"

#include "chrome/CustomizeToolbarDlg.h"
#include "chrome/ToolBarRules.h"
#include "command/CommandIds.h"
#include "command/MenuLayout.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "language/SideFiles.h"
#include "settings/SettingsStore.h"
#include "ui/PlainText.h"
#include "ui/Prompter.h"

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
    commands_.add({{cmd::CustomizeToolBar, [this] { customize(); }, {}}});
    frame_.addCommandTable(&commands_);
    // Switched from the options sheet or the customise dialog alike: the pictures are read
    // again when their size or colour changed.
    store_.watch(&S::textLabel, this, [this] { build(false); });
    for (auto member : {&S::smallToolbar, &S::colorIcon})
        store_.watch(member, this, [this] { build(true); });
    build(true);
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

    QToolBar* toolBar = bar();
    const QList<QAction*> old = toolBar->actions();
    toolBar->clear();
    qDeleteAll(old);
    qDeleteAll(ownMenus_);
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
        connect(a, &QAction::triggered, this, [this, a, command] {
            frame_.runCommand(command);
            const command::CommandState s = frame_.router().state(command);
            a->setEnabled(s.enabled);
            if (a->isCheckable())
                a->setChecked(s.checked);
        });
        auto* b = qobject_cast<QToolButton*>(toolBar->widgetForAction(a));
        if (!b)
            continue;
        if (def.dropDown) {
            if (QMenu* menu = dropDownMenu(def.command)) {
                b->setMenu(menu);
                b->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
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

QMenu* MainToolBar::dropDownMenu(int command)
{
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
