#pragma once

#include <QString>
#include <QWebEngineDownloadRequest>

#include <functional>

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

namespace page {

// Saves and fetches that the program starts for itself through the engine's downloads: their
// file is chosen by whoever started them, so the downloads window leaves them alone.
class EngineSaves {
public:
    // Saves `page` into `path` in `format`; `done` hears whether the file was written, unless
    // `context` went first.
    static void savePage(QWebEngineProfile* profile, QWebEnginePage* page, const QString& path,
                         QWebEngineDownloadRequest::SavePageFormat format, QObject* context,
                         std::function<void(bool)> done);
    // Downloads `address` into `path` through a page of its own on `profile`.
    static void fetchTo(QWebEngineProfile* profile, const QString& address, const QString& path, QObject* context,
                        std::function<void(bool)> done);
    // A request already given its file (a page save), or one of fetchTo's.
    static bool startedByProgram(const QWebEngineDownloadRequest* request);
};

}  // namespace page
