#pragma once

#include <QProgressBar>

namespace downloads {

class DownloadList;

// The downloads' progress in the status bar: shown while files are fetched, with how many
// and how far they are together; a click opens the downloads window.
class DownloadStatus : public QProgressBar {
    Q_OBJECT
public:
    explicit DownloadStatus(const DownloadList& list, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void update();

    const DownloadList& list_;
};

}  // namespace downloads
