#include "explorer/ExplorerCommands.h"

#include "explorer/ExplorerBar.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "settings/SettingsStore.h"

#include <QTimer>

namespace explorer {

// Registers one command per entry of paneTable, each running the bar's command and reporting its
// enabled state and check mark. It also ties the bar to the frame's life: at the end of start-up
// the stored pane is posted back, and at closing the record is written.
ExplorerCommands::ExplorerCommands(frame::CMainFrame& frame, settings::SettingsStore& store, PaneFactory panes)
    : QObject(&frame), frame_(frame), store_(store),
      bar_(new ExplorerBar(*frame.bars()->explorerHost(), store, std::move(panes), this))
{
    std::vector<command::Command> list;
    for (const PaneDef& def : paneTable()) {
        const Pane pane = def.pane;
        list.push_back({def.command, [this, pane] { bar_->command(pane); }, [this, pane] {
                            // Folder is disabled while the Secure setting is on; every other pane
                            // is always enabled.
                            const bool enabled = pane != Pane::Folder || !store_.values().secure;
                            return command::CommandState{enabled, bar_->checked(pane)};
                        }});
    }
    commands_.add(std::move(list));
    connect(&frame_, &frame::CMainFrame::startupFinishedSignal, this, &ExplorerCommands::restore);
    // Written with the bar's visibility at closing, so a bar visible at exit is brought back at
    // the next start.
    connect(&frame_, &frame::CMainFrame::closingDown, this, [this] { bar_->writeRecord(bar_->barVisible()); });
}

// The bar comes back as the last run left it: the command of its pane, posted.
void ExplorerCommands::restore()
{
    const std::optional<Pane> pane = paneToRestore(store_.values().expBar);
    if (!pane)
        return;
    // Posted on a zero timer so it runs after the start-up signal returns, through the frame's
    // command path as a pane command.
    QTimer::singleShot(0, &frame_, [f = &frame_, id = paneDef(*pane).command] { f->runCommand(id); });
}

}  // namespace explorer
