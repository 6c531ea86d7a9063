#pragma once

#include "command/CommandRouter.h"

#include <QObject>
#include <QPointer>

namespace downloads {
class DownloadList;
class DownloadStatus;
class DownloadsWindow;
}
namespace platform {
class Shell;
}
namespace settings {
class SettingsStore;
}

namespace frame {

class CMainFrame;

// The frame's side of the downloads: the downloads window (opened from the Tools menu and
// when a download starts), their progress in the status bar, and the choice to be asked
// where each download goes.
class DownloadCommands : public QObject {
    Q_OBJECT
public:
    DownloadCommands(CMainFrame& frame, downloads::DownloadList& list, settings::SettingsStore& store,
                     platform::Shell& shell);

    downloads::DownloadsWindow* window() const { return window_; }
    downloads::DownloadStatus* status() const { return status_; }

private:
    void showWindow(int row);

    CMainFrame& frame_;
    downloads::DownloadList& list_;
    settings::SettingsStore& store_;
    downloads::DownloadsWindow* window_;
    downloads::DownloadStatus* status_;
    command::CommandTable commands_;
};

}  // namespace frame
