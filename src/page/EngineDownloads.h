#pragma once

#include <QObject>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;

namespace downloads {
class DownloadList;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace page {

// Takes the engine profile's downloads: each file is written into the download folder (or
// where the user says, when asked each time) as "name.part" under a name no other file has,
// and renamed to its name once complete; the downloads list follows each one and can fetch
// an address again. With a download program chosen that can run here, an address it takes
// is handed to it instead.
class EngineDownloads : public QObject {
    Q_OBJECT
public:
    EngineDownloads(QWebEngineProfile* profile, settings::SettingsStore& store, ui::Prompter& prompter,
                    downloads::DownloadList& list, QObject* parent = nullptr);
    ~EngineDownloads() override;

    // Where files go: the desktop's download folder, made when it does not exist yet.
    static QString folder();

signals:
    // A line for the status bar about a download's progress or end.
    void status(const QString& text);

private:
    void take(QWebEngineDownloadRequest* request);
    bool handOver(QWebEngineDownloadRequest* request);
    // A download no user gesture started (a page's script, a page that downloads as it loads)
    // goes ahead only when the user allows the site's automatic downloads; asked once a site
    // and remembered for the run, as current browsers do.
    bool mayStart(QWebEngineDownloadRequest* request);
    bool eventFilter(QObject* watched, QEvent* e) override;
    void finish(QWebEngineDownloadRequest* request, const QString& name, int row);

    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    downloads::DownloadList& list_;
    QSet<QWebEnginePage*> fetchers_;  // pages fetching an address again for a retry
    QSet<QString> writing_;  // names of files still being written, in the download folder
    QHash<QString, bool> automatic_;  // the user's answer for automatic downloads, by site
    QElapsedTimer sinceInput_;        // since the user's last click or key press in the program
};

}  // namespace page
