#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeView;

namespace platform {
class Shell;
}

namespace downloads {

class DownloadList;

// The downloads window: the list of this run's downloads with buttons to cancel, retry, open
// the file and show it in its folder. A window of its own beside the frame, so it stays
// when the page window that started a download closes.
class DownloadsWindow : public QWidget {
    Q_OBJECT
public:
    DownloadsWindow(DownloadList& list, platform::Shell& shell, QWidget* parent = nullptr);

    // Shows the window with `row` selected, without taking the focus from the page.
    void showRow(int row);
    int selectedRow() const;
    // The folder downloads go to, named above the list; `asked`: the user is asked each time.
    void showFolder(const QString& folder, bool asked);
    QString folderText() const;

private:
    void updateButtons();

    DownloadList& list_;
    platform::Shell& shell_;
    QLabel* place_;
    QTreeView* view_;
    QPushButton* cancel_;
    QPushButton* retry_;
    QPushButton* open_;
    QPushButton* folder_;
};

}  // namespace downloads
