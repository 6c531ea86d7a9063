#include "page/EngineDownloads.h"

#include "downloads/DownloadNames.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace page {

using downloads::DownloadNames;
using downloads::DownloadToolRules;

EngineDownloads::EngineDownloads(QWebEngineProfile* profile, settings::SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store)
{
    connect(profile, &QWebEngineProfile::downloadRequested, this, &EngineDownloads::take);
}

QString EngineDownloads::folder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    QDir().mkpath(dir);
    return dir;
}

void EngineDownloads::take(QWebEngineDownloadRequest* request)
{
    if (handOver(request))
        return;
    const QString dir = folder();
    const QString name = DownloadNames::available(DownloadNames::clean(request->suggestedFileName()), [&](const QString& n) {
        return writing_.contains(n) || QFileInfo::exists(QDir(dir).filePath(n));
    });
    writing_.insert(name);
    request->setDownloadDirectory(dir);
    request->setDownloadFileName(DownloadNames::partial(name));
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, request, name] {
        const QLocale locale;
        const qint64 total = request->totalBytes();
        emit status(total > 0 ? tr("Downloading %1: %2 of %3").arg(name, locale.formattedDataSize(request->receivedBytes()),
                                                                locale.formattedDataSize(total))
                              : tr("Downloading %1: %2").arg(name, locale.formattedDataSize(request->receivedBytes())));
    });
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, request, name] {
        if (request->isFinished())
            finish(request, name);
    });
    request->accept();
    emit status(tr("Downloading %1").arg(name));
}

bool EngineDownloads::handOver(QWebEngineDownloadRequest* request)
{
    const settings::Settings& v = store_.values();
    if (v.defaultTool.isEmpty())
        return false;
    const QString address = request->url().toString();
    for (const settings::DownloadTool& tool : v.downloadTools) {
        if (tool.name != v.defaultTool)
            continue;
        QStringList command = DownloadToolRules::commandLine(tool.programId, address);
        // A tool whose program is not installed here leaves the download to the program.
        if (command.isEmpty() || QStandardPaths::findExecutable(command.first()).isEmpty() ||
            !DownloadToolRules::takes(address, v.fileExt))
            return false;
        const QString program = command.takeFirst();
        if (!QProcess::startDetached(program, command))
            return false;
        request->cancel();
        emit status(tr("Handed to %1: %2").arg(tool.name, address));
        return true;
    }
    return false;
}

void EngineDownloads::finish(QWebEngineDownloadRequest* request, const QString& name)
{
    writing_.remove(name);
    const QDir dir(request->downloadDirectory());
    const QString part = dir.filePath(request->downloadFileName());
    if (request->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        if (request->state() == QWebEngineDownloadRequest::DownloadCancelled)
            QFile::remove(part);
        emit status(tr("Download of %1 failed: %2").arg(name, request->interruptReasonString()));
        return;
    }
    // Another file may have taken the name while this one was written.
    const QString final = DownloadNames::available(name, [&](const QString& n) {
        return writing_.contains(n) || (n != request->downloadFileName() && QFileInfo::exists(dir.filePath(n)));
    });
    if (!QFile::rename(part, dir.filePath(final))) {
        emit status(tr("Download of %1 is complete but could not be renamed from %2").arg(name, part));
        return;
    }
    emit status(tr("Downloaded %1").arg(final));
}

}  // namespace page
