#pragma once

#include <QObject>
#include <QSet>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

namespace settings {
class SettingsStore;
}

namespace page {

// Takes the engine profile's downloads: each file is written into the download folder as
// "name.part" under a name no other file has, and renamed to its name once complete. With
// a download program chosen that can run here, an address it takes is handed to it instead.
class EngineDownloads : public QObject {
    Q_OBJECT
public:
    EngineDownloads(QWebEngineProfile* profile, settings::SettingsStore& store, QObject* parent = nullptr);

    // Where files go: the desktop's download folder, made when it does not exist yet.
    static QString folder();

signals:
    // A line for the status bar about a download's progress or end.
    void status(const QString& text);

private:
    void take(QWebEngineDownloadRequest* request);
    bool handOver(QWebEngineDownloadRequest* request);
    void finish(QWebEngineDownloadRequest* request, const QString& name);

    settings::SettingsStore& store_;
    QSet<QString> writing_;  // names of files still being written, in the download folder
};

}  // namespace page
