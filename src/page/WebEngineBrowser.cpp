/*
 * Puts one Qt WebEngine page behind the CWebBrowser2 interface: each command becomes a page
 * action, setting or call, and wire() turns the page's signals into the interface's events once,
 * at construction. busy_ is raised and cleared by the load signals and gates the progress reports
 * between them. The page's view is kept by EngineViewHolder and made on demand for printing, while
 * saves and fetches go through EngineSaves on the page's profile.
 */
#include "page/WebEngineBrowser.h"

#include "page/PageTexts.h"

#include "page/EnginePage.h"
#include "page/EngineViewHolder.h"
#include "page/ExternalBridge.h"
#include "page/ExternalObject.h"
#include "page/ViewRules.h"
#include "page/WebEngineBrowserSaves.h"

#include <QAction>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace page {

WebEngineBrowser::WebEngineBrowser(QWebEngineProfile* profile, QObject* parent) : CWebBrowser2(parent)
{
    page_ = new EnginePage(profile, this);
    // Lets page scripts open windows without a user gesture.
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    // The external object asks for the origin of the page's current address each time it needs it,
    // and its calls leave this browser as externalCall, with that origin.
    page_->setExternalBridge(new ExternalBridge(
        page_, new ExternalObject([this] { return ExternalObject::originOf(page_->url()); },
                                  [this](const QString& method, const QStringList& args, const QString& origin) {
                                      emit externalCall(method, args, origin);
                                  },
                                  this)));
    // Built after page_, as the holder is handed the page.
    views_ = std::make_unique<EngineViewHolder>(page_);
    // Connected once page_ and views_ exist, so the page's signals are forwarded from the first
    // load on.
    wire();
}

WebEngineBrowser::~WebEngineBrowser()
{
    // Runs while views_ still exists; views_ is freed after this body, and the page later with
    // this object's children.
    page_->outlivesOwner();
}

QWidget* WebEngineBrowser::widget()
{
    return views_->host();
}

void WebEngineBrowser::wire()
{
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        // busy_ is raised here and cleared at loadFinished; loadProgress reports only in between.
        busy_ = true;
        emit progressChange(0, 100);
        emit statusTextChange(pageText(kOpeningPage).arg(page_->requestedUrl().toString()));
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int p) {
        // 100 is held back: the end of a load is reported once, by loadFinished, as -1.
        if (busy_ && p < 100)
            emit progressChange(p, 100);
    });
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { emit navigateComplete(url.toString()); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        busy_ = false;
        emit progressChange(-1, 100);  // the control's "finished" report
        emit statusTextChange(pageText(kDone));
        // documentComplete is sent for failed loads too; pageLoaded only for loads that succeeded.
        emit documentComplete(page_->url().toString());
        if (ok)
            emit pageLoaded(page_->url().toString(), page_->title());
    });
    // A hovered address goes out as an ordinary status text, so the status filter sees it like any
    // other.
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) { emit statusTextChange(url); });
    connect(page_, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult& r) {
        emit findResult(FindResult{r.activeMatch(), r.numberOfMatches()});
    });
    connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& t) { emit titleChange(t); });
    connect(page_, &QWebEnginePage::windowCloseRequested, this, [this] { emit closeRequest(); });
    connect(page_, &QWebEnginePage::iconChanged, this, [this](const QIcon& icon) { emit iconChange(icon); });
    // Keeps the frame's Back and Forward commands in step with the enabled state of the engine's
    // own actions.
    connect(page_->action(QWebEnginePage::Back), &QAction::changed, this,
            [this] { emit commandStateChange(CommandBack, page_->action(QWebEnginePage::Back)->isEnabled()); });
    connect(page_->action(QWebEnginePage::Forward), &QAction::changed, this,
            [this] { emit commandStateChange(CommandForward, page_->action(QWebEnginePage::Forward)->isEnabled()); });
}

void WebEngineBrowser::navigate(const QString& url)
{
    // fromUserInput takes typed input, so "example.com" becomes an http address before the scheme
    // is checked.
    const QUrl target = QUrl::fromUserInput(url);
    if (target.scheme() == QLatin1String("about")) {
        // The engine loads "about:" pages without asking first; ask as it would.
        bool cancel = false;
        // A listener stops the load by setting cancel, which is read as soon as the emit returns.
        emit beforeNavigate(target.toString(), false, &cancel);
        if (cancel)
            return;
    }
    page_->load(target);
}

void WebEngineBrowser::goBack()
{
    page_->triggerAction(QWebEnginePage::Back);
}

void WebEngineBrowser::goForward()
{
    page_->triggerAction(QWebEnginePage::Forward);
}

void WebEngineBrowser::refresh(Refresh level)
{
    // Completely bypasses the cache; any other level is an ordinary reload.
    page_->triggerAction(level == Refresh::Completely ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
}

void WebEngineBrowser::stop()
{
    page_->triggerAction(QWebEnginePage::Stop);
}

QString WebEngineBrowser::locationUrl() const
{
    return page_->url().toString();
}

QString WebEngineBrowser::locationName() const
{
    return page_->title();
}

void WebEngineBrowser::edit(Edit command)
{
    switch (command) {
    case Edit::Copy: page_->triggerAction(QWebEnginePage::Copy); break;
    case Edit::Cut: page_->triggerAction(QWebEnginePage::Cut); break;
    case Edit::Paste: page_->triggerAction(QWebEnginePage::Paste); break;
    case Edit::SelectAll: page_->triggerAction(QWebEnginePage::SelectAll); break;
    }
}

void WebEngineBrowser::find(const QString& text, bool backward)
{
    // Empty flags search forward.
    page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void WebEngineBrowser::setZoom(double factor)
{
    page_->setZoomFactor(factor);
    // Reports the factor asked for, not one read back from the engine.
    emit zoomChange(factor);
}

double WebEngineBrowser::zoomFactor() const
{
    return page_->zoomFactor();
}

void WebEngineBrowser::setContentSwitches(const ContentSwitches& s)
{
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, s.images);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, s.scripts);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, s.plugins);
    // Sounds are switched by muting the page, not by a setting.
    page_->setAudioMuted(!s.sounds);
}

// The engine has no override of a page's own encoding: this is the encoding it falls back on
// for a page that names none (no charset in its header or its meta tags).
void WebEngineBrowser::setTextEncoding(const QString& name)
{
    // An empty name puts back the profile's default encoding.
    const QString profileDefault = page_->profile()->settings()->defaultTextEncoding();
    page_->settings()->setDefaultTextEncoding(name.isEmpty() ? profileDefault : name);
    // The settings reach the page in a batch of their own, queued before this reload.
    QTimer::singleShot(0, page_, [page = page_] { page->triggerAction(QWebEnginePage::Reload); });
}

QString WebEngineBrowser::textEncoding() const
{
    const QString name = page_->settings()->defaultTextEncoding();
    // Mirrors setTextEncoding: the profile default reads back as empty, the value that sets it
    // again.
    return name == page_->profile()->settings()->defaultTextEncoding() ? QString() : name;
}

void WebEngineBrowser::saveAs(const QString& path)
{
    // Single-file HTML, with no report of whether the file was written.
    page_->save(path, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

void WebEngineBrowser::savePage(const QString& path, SaveForm form, std::function<void(bool)> done)
{
    // Any form other than Complete or Archive saves a single HTML file.
    const auto format = form == SaveForm::Complete  ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
                        : form == SaveForm::Archive ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                                    : QWebEngineDownloadRequest::SingleHtmlSaveFormat;
    EngineSaves::savePage(page_->profile(), page_, path, format, this, std::move(done));
}

void WebEngineBrowser::fetchTo(const QString& address, const QString& path, std::function<void(bool)> done)
{
    EngineSaves::fetchTo(page_->profile(), address, path, this, std::move(done));
}

void WebEngineBrowser::print(QPrinter* printer, std::function<void(bool)> done)
{
    // The view is made on demand; without one the print fails at once.
    QWebEngineView* view = views_->ensureView();
    if (!view) {
        if (done)
            done(false);
        return;
    }
    if (done) {
        // The connection drops itself at the first printFinished, so a later print never calls
        // this done; with no done nothing is connected.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(view, &QWebEngineView::printFinished, this, [once, done](bool ok) {
            QObject::disconnect(*once);
            done(ok);
        });
    }
    view->print(printer);
}

void WebEngineBrowser::runScript(const QString& source, std::function<void(const QVariant&)> done)
{
    // The engine answers what is still pending when the page goes, from inside the page's
    // destruction: by then the caller's objects are gone, so such an answer is dropped.
    QPointer<WebEngineBrowser> alive(this);
    // ApplicationWorld keeps the script apart from the globals of the page's own scripts.
    page_->runJavaScript(source, QWebEngineScript::ApplicationWorld, [alive, done](const QVariant& v) {
        if (alive && done)
            done(v);
    });
}

QStringList WebEngineBrowser::backTitles() const
{
    QStringList out;
    // At most 16 entries, reversed so the page just behind the current one comes first.
    const auto items = page_->history()->backItems(16);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        out << historyEntryText(it->title(), it->url().toString());
    return out;
}

QStringList WebEngineBrowser::forwardTitles() const
{
    QStringList out;
    // Also at most 16 entries, in the history's own order.
    for (const auto& item : page_->history()->forwardItems(16))
        out << historyEntryText(item.title(), item.url().toString());
    return out;
}

void WebEngineBrowser::goBackOrForward(int steps)
{
    QWebEngineHistory* h = page_->history();
    // Positive steps go back: from item 5, steps 2 goes to item 3 and -1 to item 6; a target
    // outside the history does nothing.
    const int target = h->currentItemIndex() - steps;
    if (target >= 0 && target < h->count())
        h->goToItem(h->itemAt(target));
}

void WebEngineBrowser::setPageVisible(bool visible)
{
    views_->setPageVisible(visible);
}

}  // namespace page
