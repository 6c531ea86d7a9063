/*
 * Builds a table of commands for per-page controls: tab context-menu refresh settings,
 * auto-scrolling, background colour and browse modes. The constructor hands the table to the
 * frame. Each row pairs a command id with an action and an optional state function that returns
 * enabled and checked. Most actions act on the active page window; the tab ones act on the tab
 * last right-clicked. The chosen colour is remembered between uses of the dialog.
 */
#include "frame/PageControlCommands.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "command/CommandIds.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"
#include "page/PageControls.h"
#include "settings/SettingsStore.h"

#include "ui/Prompter.h"

#include <QColor>

namespace frame {

PageControlCommands::PageControlCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store,
                                         ui::Prompter& prompter)
    : QObject(&frame), frame_(frame), pages_(pages), store_(store), prompter_(prompter)
{
    // A null window yields null controls, and every action that uses this lambda then does
    // nothing.
    auto controlsOf = [](CChildFrame* w) { return w ? w->view()->controls() : nullptr; };
    // The right-clicked tab is looked up each time the command runs, not when the table is built.
    auto onTab = [this, controlsOf](auto action) {
        return [this, controlsOf, action] {
            if (page::PageControls* c = controlsOf(pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab())))
                action(c);
        };
    };
    // A row whose state is {} keeps the command table's default state.
    std::vector<command::Command> table = {
        {cmd::TabAutoRefresh, onTab([](page::PageControls* c) { c->toggleAutoRefresh(); }), {}},
        {cmd::TabRefreshFrequency, onTab([this](page::PageControls* c) {
             if (const auto seconds = page::askRefreshInterval(prompter_, store_, c->refreshInterval()))
                 c->setRefreshInterval(*seconds);
         }),
         {}},
        {cmd::AllWindowsAutoScroll,
         [this, controlsOf] {
             // The setting is flipped first and read back below, so the branches see the new
             // value.
             pages_.support().setAllWindowsAutoScroll(!pages_.support().allWindowsAutoScroll());
             page::PageControls* c = controlsOf(pages_.activeWindow());
             if (!c)
                 return;
             // Switching the setting off stops the active window only when that window has not
             // turned auto-scrolling on for itself.
             if (pages_.support().allWindowsAutoScroll())
                 c->tryStartScrolling(true);
             else if (!c->autoScroll())
                 c->stopScrolling();
         },
         [this] { return command::CommandState{true, pages_.support().allWindowsAutoScroll()}; }},
        {cmd::MouseControlsSpeed,
         [this, controlsOf] {
             store_.toggle(&settings::Settings::mouseCtrlSpeed);
             // A running scroll is restarted so the flipped mouse-speed setting takes effect at
             // once.
             if (page::PageControls* c = controlsOf(pages_.activeWindow()); c && c->scrolling())
                 c->tryStartScrolling(true);
         },
         [this] { return command::CommandState{true, store_.values().mouseCtrlSpeed}; }},
        {cmd::ChooseBackgroundColor,
         [this] {
             if (const auto color = prompter_.askColor(lastColor_))
                 colorChosen(*color);
         },
         [this] { return command::CommandState{pages_.activeWindow() != nullptr, false}; }},
        {cmd::CurrentDefaultColor,
         [this, controlsOf] {
             if (page::PageControls* c = controlsOf(pages_.activeWindow()))
                 c->applyBackground(store_.values().bgColor);
         },
         [this] { return command::CommandState{pages_.activeWindow() != nullptr, false}; }},
        {cmd::DefaultColorAllWindows,
         [this] {
             for (CChildFrame* w : pages_.windowsInTabOrder())
                 w->view()->controls()->applyBackground(store_.values().bgColor);
         },
         {}},
        {cmd::AutoBackgroundColor,
         [this] { store_.toggle(&settings::Settings::autoSetBG); },
         [this] { return command::CommandState{true, store_.values().autoSetBG}; }},
    };
    // Speeds 1 to 3 map onto ScrollSlow + 0 to 2. For example, speed 2 is "Medium". The speed is
    // stored only when there is an active window.
    for (int speed = 1; speed <= 3; ++speed) {
        table.push_back({cmd::ScrollSlow + speed - 1,
                         [this, controlsOf, speed] {
                             if (page::PageControls* c = controlsOf(pages_.activeWindow())) {
                                 c->setSpeed(speed);
                                 store_.set(&settings::Settings::srSpeed, speed);
                             }
                         },
                         [this, controlsOf, speed] {
                             page::PageControls* c = controlsOf(pages_.activeWindow());
                             // The speed items are disabled while the mouse controls the speed.
                             return command::CommandState{c && !store_.values().mouseCtrlSpeed, c && c->speed() == speed};
                         }});
    }
    // Modes 0 to 2 map onto BrowseModeUser + 0 to 2, and each one indexes browseModes. A mode
    // shows checked when its saved values match the current settings.
    for (int mode = 0; mode < 3; ++mode) {
        table.push_back({cmd::BrowseModeUser + mode, [this, mode] { chooseBrowseMode(mode); },
                         [this, mode] {
                             const settings::Settings& s = store_.values();
                             return command::CommandState{true, page::browseModeMatches(s.browseModes[static_cast<size_t>(mode)], s)};
                         }});
    }
    commands_.add(std::move(table));
    // Registers the table with the frame, which keeps a pointer to commands_; that member has to
    // outlive the frame's use of it.
    frame_.addCommandTable(&commands_);
}

void PageControlCommands::chooseBrowseMode(int mode)
{
    using S = settings::Settings;
    // Copies four fields of the saved mode into the live settings, one set call each.
    const settings::BrowseMode m = store_.values().browseModes[static_cast<size_t>(mode)];
    store_.set(&S::addressInNewWindow, m.alwaysNewWindow);
    store_.set(&S::activeNew, m.activateNewWindow);
    store_.set(&S::linkInNewWindow, m.linksInNewWindow);
    store_.set(&S::sequence, m.sequence);
}

void PageControlCommands::colorChosen(const QColor& color)
{
    // Kept so that the next colour dialog opens on this colour.
    lastColor_ = color;
    // The colour is stored as text, and the page is then given the stored value, so the page and
    // the settings hold the same string.
    store_.set(&settings::Settings::bgColor, page::colorText(color.red(), color.green(), color.blue()));
    if (CChildFrame* w = pages_.activeWindow())
        w->view()->controls()->applyBackground(store_.values().bgColor);
}

}  // namespace frame
