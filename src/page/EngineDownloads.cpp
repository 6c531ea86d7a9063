#include "page/EngineDownloads.h"

#include "downloads/DownloadList.h"
#include "downloads/DownloadNames.h"
#include "page/PageTexts.h"
#include "page/WebEngineBrowserSaves.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>

namespace page {

using downloads::DownloadNames;
using downloads::DownloadToolRules;

EngineDownloads::EngineDownloads(QWebEngineProfile* profile, settings::SettingsStore& store, ui::Prompter& prompter,
                                 downloads::DownloadList& list, QObject* parent)
    : QObject(parent), store_(store), prompter_(prompter), list_(list)
{
    connect(profile, &QWebEngineProfile::downloadRequested, this, &EngineDownloads::take);
    // The user's gestures, wherever they land: a download a few seconds after one is the
    // user's, as the engine's own "transient activation" of a page lasts about that long.
    QCoreApplication::instance()->installEventFilter(this);
    // A page of its own fetches an address again; it goes as soon as its download began.
    list_.setRestart([this, profile](const QString& address) {
        auto* fetcher = new QWebEnginePage(profile, this);
        fetchers_.insert(fetcher);
        fetcher->download(QUrl(address));
    });
}

EngineDownloads::~EngineDownloads()
{
    // Pages go before their profile does.
    qDeleteAll(fetchers_);
}

QString EngineDownloads::folder()
{
    const QString dir = DownloadNames::folder();
    QDir().mkpath(dir);
    return dir;
}

void EngineDownloads::take(QWebEngineDownloadRequest* request)
{
    if (fetchers_.remove(request->page()))
        request->page()->deleteLater();
    // A page save or a fetch of the page tools already knows where its file goes.
    if (EngineSaves::startedByProgram(request))
        return;
    if (!mayStart(request)) {
        request->cancel();
        emit status(pageText(kAutomaticDownloadRefused).arg(request->url().toString()));
        return;
    }
    if (handOver(request))
        return;
    QString dir = folder();
    QString wanted = DownloadNames::clean(request->suggestedFileName());
    if (store_.values().askDownloadFolder) {
        const auto chosen = prompter_.askSaveFile(pageText(kSaveDownloadAs), QDir(dir).filePath(wanted));
        if (!chosen || chosen->isEmpty()) {
            request->cancel();
            emit status(pageText(kDownloadCancelled).arg(wanted));
            return;
        }
        const QFileInfo place(*chosen);
        dir = place.absolutePath();
        wanted = DownloadNames::clean(place.fileName());
    }
    // Even a name the user chose (the dialog may have offered to replace it) never replaces
    // a file that is there: the download gets a number instead.
    const QString name = DownloadNames::available(wanted, [&](const QString& n) {
        return writing_.contains(QDir(dir).filePath(n)) || DownloadNames::taken(QDir(dir).filePath(n));
    });
    const QString path = QDir(dir).filePath(name);
    writing_.insert(path);
    request->setDownloadDirectory(dir);
    request->setDownloadFileName(DownloadNames::partial(name));
    request->accept();
    emit status(pageText(kDownloadingFile).arg(name));
    // The row is known once the list has the download; the list may cancel it at once.
    auto row = std::make_shared<int>(-1);
    connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, request, name, row] {
        list_.progressed(*row, request->receivedBytes(), request->totalBytes());
        const QLocale locale;
        const qint64 total = request->totalBytes();
        emit status(total > 0 ? pageText(kDownloadingOfTotal).arg(name, locale.formattedDataSize(request->receivedBytes()),
                                                                locale.formattedDataSize(total))
                              : pageText(kDownloadingSoFar).arg(name, locale.formattedDataSize(request->receivedBytes())));
    });
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, request, name, row] {
        if (request->isFinished())
            finish(request, name, *row);
    });
    const QPointer<QWebEngineDownloadRequest> guarded(request);
    *row = list_.started(request->url().toString(), dir, name, [guarded] {
        if (guarded)
            guarded->cancel();
    });
}

bool EngineDownloads::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        sinceInput_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

bool EngineDownloads::mayStart(QWebEngineDownloadRequest* request)
{
    constexpr qint64 kGestureMs = 5000;
    QWebEnginePage* page = request->page();
    if (!page || (sinceInput_.isValid() && sinceInput_.elapsed() < kGestureMs))
        return true;  // the user's own download (or one of the program's)
    const QString site = page->url().host().isEmpty() ? request->url().host() : page->url().host();
    const auto known = automatic_.constFind(site);
    if (known != automatic_.constEnd())
        return *known;
    const QString file = DownloadNames::clean(request->suggestedFileName());
    const bool allowed =
        prompter_.askYesNo(pageText(kAskAutomaticDownloads).arg(site.isEmpty() ? pageText(kAPage) : site, file));
    automatic_.insert(site, allowed);
    return allowed;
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
        emit status(pageText(kHandedTo).arg(tool.name, address));
        return true;
    }
    return false;
}

void EngineDownloads::finish(QWebEngineDownloadRequest* request, const QString& name, int row)
{
    const QDir dir(request->downloadDirectory());
    writing_.remove(dir.filePath(name));
    const QString part = dir.filePath(request->downloadFileName());
    if (request->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        // A retry fetches the whole file again: nothing of this one is kept.
        QFile::remove(part);
        const bool cancelled = request->state() == QWebEngineDownloadRequest::DownloadCancelled;
        list_.stopped(row, cancelled, cancelled ? QString() : request->interruptReasonString());
        emit status(cancelled ? pageText(kDownloadCancelled).arg(name)
                              : pageText(kDownloadFailed).arg(name, request->interruptReasonString()));
        return;
    }
    // Another file may have taken the name while this one was written.
    const QString final = DownloadNames::available(name, [&](const QString& n) {
        return writing_.contains(dir.filePath(n)) ||
               (n != request->downloadFileName() && DownloadNames::taken(dir.filePath(n)));
    });
    if (!QFile::rename(part, dir.filePath(final))) {
        list_.stopped(row, false, pageText(kNotRenamed).arg(part));
        emit status(pageText(kCompleteNotRenamed).arg(name, part));
        return;
    }
    list_.finished(row, final);
    emit status(pageText(kDownloaded).arg(final));
}

}  // namespace page
