/*
 * Attaches the downloads window and a status bar progress widget to the frame, and registers a
 * command table for opening the window and for toggling the download folder question.
 */
#include "frame/DownloadCommands.h"

#include "downloads/DownloadList.h"
#include "downloads/DownloadNames.h"
#include "downloads/DownloadStatus.h"
#include "downloads/DownloadsWindow.h"
#include "frame/CMainFrame.h"
#include "command/CommandIds.h"
#include "settings/SettingsStore.h"

#include <QStatusBar>

namespace frame {

DownloadCommands::DownloadCommands(CMainFrame& frame, downloads::DownloadList& list, settings::SettingsStore& store,
                                   platform::Shell& shell)
    : QObject(&frame), frame_(frame), list_(list), store_(store),
      // The frame owns the window: closing the page window that started a download leaves it.
      window_(new downloads::DownloadsWindow(list, shell, &frame)),
      status_(new downloads::DownloadStatus(list, frame.statusBar()))
{
    frame_.statusBar()->addPermanentWidget(status_);
    // Status clicks and the Downloads command show the last row, count() - 1; a started transfer
    // shows the row its signal carries.
    connect(status_, &downloads::DownloadStatus::clicked, this, [this] { showWindow(list_.count() - 1); });
    connect(&list_, &downloads::DownloadList::transferStarted, this, &DownloadCommands::showWindow);
    commands_.add({
        {cmd::Downloads, [this] { showWindow(list_.count() - 1); }, {}},
        {cmd::AskDownloadFolder, [this] { store_.toggle(&settings::Settings::askDownloadFolder); },
         [this] { return command::CommandState{true, store_.values().askDownloadFolder}; }},
    });
    frame_.addCommandTable(&commands_);
}

void DownloadCommands::showWindow(int row)
{
    // The folder and the ask setting are read anew on each showing, so the window follows changes
    // made since the last one.
    window_->showFolder(downloads::DownloadNames::folder(), store_.values().askDownloadFolder);
    window_->showRow(row);
}

}  // namespace frame
