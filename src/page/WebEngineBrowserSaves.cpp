/*
 * Runs page saves and address fetches through the profile's download requests and reports each
 * outcome through a callback. savePage listens for the next save download of its page and then
 * starts the save; fetchTo makes a hidden page carrying a mark, points that page's download at the
 * given path and deletes the page afterwards. whenFinished is the common end of both, and
 * startedByProgram lets other download handlers recognise these requests.
 */
#include "page/WebEngineBrowserSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>

namespace page {

namespace {

// The mark of the pages fetchTo downloads through.
const char kFetcherMark[] = "paravelFetcher";

// Calls `done` once the request is over, with whether its file is complete.
void whenFinished(QWebEngineDownloadRequest* request, QObject* context, std::function<void(bool)> done,
                  std::function<void()> after = {})
{
    auto report = [request, done, after] {
        // The state is read once the request has finished, so a cancelled or interrupted download
        // reports false.
        const bool written = request->state() == QWebEngineDownloadRequest::DownloadCompleted;
        if (done)
            done(written);
        if (after)
            after();
    };
    // A request that has already finished is reported at once, before this returns.
    if (request->isFinished()) {
        report();
        return;
    }
    // Tied to context: if context is destroyed first, done is never called.
    QObject::connect(request, &QWebEngineDownloadRequest::isFinishedChanged, context, [request, report] {
        if (request->isFinished())
            report();
    });
}

}  // namespace

void EngineSaves::savePage(QWebEngineProfile* profile, QWebEnginePage* page, const QString& path,
                           QWebEngineDownloadRequest::SavePageFormat format, QObject* context,
                           std::function<void(bool)> done)
{
    // Connected before the save starts, so the request it raises is caught; the connection, held
    // in a shared pointer its own lambda keeps, is dropped at the first matching request, and
    // other pages' and ordinary downloads are ignored.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(profile, &QWebEngineProfile::downloadRequested, context,
                                   [page, context, done, connection](QWebEngineDownloadRequest* request) {
                                       if (request->page() != page || !request->isSavePageDownload())
                                           return;
                                       QObject::disconnect(*connection);
                                       whenFinished(request, context, done);
                                   });
    page->save(path, format);
}

void EngineSaves::fetchTo(QWebEngineProfile* profile, const QString& address, const QString& path, QObject* context,
                          std::function<void(bool)> done)
{
    // Owned by context, so at the latest it is freed along with it.
    auto* fetcher = new QWebEnginePage(profile, context);
    fetcher->setProperty(kFetcherMark, true);
    const QPointer<QWebEnginePage> guard(fetcher);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, fetcher,
                     [fetcher, guard, path, context, done](QWebEngineDownloadRequest* request) {
                         if (request->page() != fetcher)
                             return;
                         const QFileInfo place(path);
                         // Directory and name both come from path, so the file lands exactly there
                         // and not in the profile's download folder.
                         request->setDownloadDirectory(place.absolutePath());
                         request->setDownloadFileName(place.fileName());
                         request->accept();
                         // A file left half-written by a failed fetch is no copy of the address.
                         whenFinished(request, context, [path, done](bool written) {
                             if (!written)
                                 QFile::remove(path);
                             if (done)
                                 done(written);
                         }, [guard] {
                             if (guard)
                                 guard->deleteLater();
                         });
                     });
    fetcher->download(QUrl(address), QFileInfo(path).fileName());
}

bool EngineSaves::startedByProgram(const QWebEngineDownloadRequest* request)
{
    // A save-page download past the Requested state was already accepted by the save itself.
    if (request->isSavePageDownload() && request->state() != QWebEngineDownloadRequest::DownloadRequested)
        return true;
    // Any request from a page with the mark, i.e. one of fetchTo's pages.
    return request->page() && request->page()->property(kFetcherMark).toBool();
}

}  // namespace page
