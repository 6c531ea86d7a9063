/*
 * Builds the frame's command table: each entry pairs a command id with a handler and, for toggles,
 * a state function that reports enabled and checked. The lambdas keep raw pointers to the frame
 * and the settings store, so the table must not outlive either of them. Entries given {} as their
 * state have no state function of their own.
 */
#include "frame/FrameCommands.h"

#include "command/CommandIds.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameTexts.h"
#include "frame/WindowArrangement.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QDir>

namespace frame {

std::vector<command::Command> frameCommands(CMainFrame& frame, settings::SettingsStore& store, ui::Prompter& prompter)
{
    CMainFrame* f = &frame;
    settings::SettingsStore* s = &store;
    // Every band toggle flips the band's current visibility. It is always enabled, and its check
    // mark is on only while the bars exist and the band shows.
    auto toggleBand = [f](int id) -> command::Command {
        return {id, [f, id] { f->bars()->setBandVisible(id, !f->bars()->isBandVisible(id)); },
                [f, id] { return command::CommandState{true, f->bars() && f->bars()->isBandVisible(id)}; }};
    };
    std::vector<command::Command> table = {
        {cmd::Exit, [f] { f->close(); }, {}},
        {cmd::FullScreen,
         [f] {
             // One command both enters and leaves full screen, but its check mark follows the
             // stored fullScreen value, not inFullScreen().
             if (f->inFullScreen())
                 f->leaveFullScreen(true);
             else
                 f->enterFullScreen();
         },
         [s] { return command::CommandState{true, s->values().fullScreen}; }},
        {cmd::Hidden, [f] { f->hideForBossKey(); }, {}},
        {cmd::StopOpenWindows, [f] { f->stopOpening(); }, {}},
        {cmd::Cascade, [f] { f->arrangement()->cascade(); }, {}},
        {cmd::TileHorizontal, [f] { f->arrangement()->tile(true); }, {}},
        {cmd::TileVertical, [f] { f->arrangement()->tile(false); }, {}},
        {cmd::NoScrollText,
         [s] { s->toggle(&settings::Settings::disScrollText); },
         [s] { return command::CommandState{true, s->values().disScrollText}; }},
        {cmd::About,
         [p = &prompter, s] {
             p->inform(QString::fromUtf8(settings::kVersionText) + QStringLiteral("\n\n") +
                       frameText(kSettingsFolder).arg(QDir::toNativeSeparators(s->paths().settingsDir)));
         },
         {}},
    };
    for (int id : {cmd::ToolBar, cmd::AddressBar, cmd::LinksBar, cmd::FavoritesBar, cmd::ExternalToolBar,
                   cmd::TabBand, cmd::StatusBar})
        table.push_back(toggleBand(id));
    // Six system-button commands, ids SystemButtonFirst to SystemButtonFirst + 5, each tied to
    // flag k of winButtons.
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        table.push_back({cmd::SystemButtonFirst + i,
                         [s, k] {
                             // The flags are copied, one is flipped, and the whole array is
                             // written back through set. For example, k = 2 turns the third button
                             // on or off.
                             auto flags = s->values().winButtons;
                             flags[k] = !flags[k];
                             s->set(&settings::Settings::winButtons, flags);
                         },
                         [s, k] { return command::CommandState{true, s->values().winButtons[k]}; }});
    }
    return table;
}

}  // namespace frame
