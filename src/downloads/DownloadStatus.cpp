/*
 * A status-bar progress bar that follows DownloadList::summary(): hidden with no running download,
 * otherwise showing their count and combined percent; a mouse press emits clicked.
 */
#include "downloads/DownloadStatus.h"

#include "downloads/DownloadTexts.h"
#include "downloads/DownloadList.h"

namespace downloads {

DownloadStatus::DownloadStatus(const DownloadList& list, QWidget* parent) : QProgressBar(parent), list_(list)
{
    setObjectName(QStringLiteral("downloadProgress"));
    setMaximumWidth(220);
    setTextVisible(true);
    setToolTip(downloadsText(kStatusTip));
    connect(&list_, &DownloadList::summaryChanged, this, &DownloadStatus::update);
    update();
}

void DownloadStatus::update()
{
    const DownloadList::Summary s = list_.summary();
    setVisible(s.running > 0);
    if (s.running == 0)
        return;
    // A busy bar while the size of a file is not known.
    setRange(0, s.percent < 0 ? 0 : 100);
    setValue(s.percent < 0 ? 0 : s.percent);
    const QString files = s.running == 1 ? downloadsText(kOneDownload) : downloadsText(kSomeDownloads).arg(s.running);
    setFormat(s.percent < 0 ? files : files + QStringLiteral(": %p%"));
}

void DownloadStatus::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

}  // namespace downloads
