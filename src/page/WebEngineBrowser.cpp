#include "page/WebEngineBrowser.h"

#include "page/PageTexts.h"

#include "page/ExternalObject.h"
#include "page/ViewRules.h"
#include "page/WebEngineBrowserSaves.h"

#include <QEvent>
#include <QFile>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineScriptCollection>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <malloc.h>

namespace page {

// The engine's page, answering the engine's questions through the seam's events.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebEngineBrowser* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

    // The browser goes while a dialog of this page is still being answered: the engine is in
    // the middle of a call of the page, so the page stays until that call has returned.
    bool outlivesOwner()
    {
        if (dialogs_ == 0)
            return false;
        setParent(nullptr);
        return true;
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame || !owner_)
            return !!owner_;
        bool cancel = false;
        emit owner_->beforeNavigate(url.toString(), type == NavigationTypeFormSubmitted, &cancel);
        return !cancel;
    }

    QWebEnginePage* createWindow(WebWindowType) override
    {
        if (!owner_)
            return nullptr;
        CWebBrowser2* browser = nullptr;
        bool cancel = true;
        emit owner_->newWindow(&browser, &cancel);
        auto* engine = qobject_cast<WebEngineBrowser*>(browser);
        return cancel || !engine ? nullptr : engine->page_;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                  const QString&) override
    {
        if (level == ErrorMessageLevel && owner_)
            emit owner_->scriptError(message);
    }

    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        PageDialog d{PageDialog::Alert, ExternalObject::originOf(origin), message, {}, false};
        ask(d);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        PageDialog d{PageDialog::Confirm, ExternalObject::originOf(origin), message, {}, false};
        ask(d);
        return d.accepted;
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result) override
    {
        PageDialog d{PageDialog::Prompt, ExternalObject::originOf(origin), message, value, false};
        ask(d);
        if (d.accepted && result)
            *result = d.value;
        return d.accepted;
    }

private:
    void ask(PageDialog& d)
    {
        if (!owner_)
            return;  // answered as cancelled
        ++dialogs_;
        emit owner_->pageDialog(&d);
        if (--dialogs_ == 0 && !owner_)
            deleteLater();  // its browser went meanwhile
    }

    QPointer<WebEngineBrowser> owner_;
    int dialogs_ = 0;
};

namespace {

QWebEngineScript mainFrameScript(const QString& name, QWebEngineScript::ScriptWorldId world, const QString& source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}

QString webChannelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's external object: window.external of the main frame, with the two methods pages
// may call. A call becomes an event of the document; the program's own script, in a world
// of its own that the page cannot reach, passes it on over the web channel with the origin
// it sees. Frames get none of this.
void installExternalObject(QWebEnginePage* page, ExternalObject* object)
{
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("paravelExternal"), object);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-webchannel"), QWebEngineScript::ApplicationWorld,
                                           webChannelLibrary()));
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-external-bridge"), QWebEngineScript::ApplicationWorld,
                                           QStringLiteral(R"JS(
(function () {
  var origin = location.origin, remote = null, waiting = [];
  function send(call) { remote[call[0]](origin, call.slice(1)); }
  new QWebChannel(qt.webChannelTransport, function (channel) {
    remote = channel.objects.paravelExternal;
    waiting.forEach(send);
    waiting = [];
  });
  document.addEventListener("paravel-external", function (e) {
    var call;
    try { call = JSON.parse(e.detail); } catch (x) { return; }
    if (!Array.isArray(call) || (call[0] !== "addFavorite" && call[0] !== "addProxy")) return;
    call = [call[0]].concat(call.slice(1).map(String));
    if (remote) send(call); else waiting.push(call);
  });
})();
)JS")));
    page->scripts().insert(mainFrameScript(QStringLiteral("paravel-external"), QWebEngineScript::MainWorld,
                                           QStringLiteral(R"JS(
(function () {
  function call(name, args) {
    var detail = JSON.stringify([name].concat(Array.prototype.map.call(args, String)));
    document.dispatchEvent(new CustomEvent("paravel-external", { detail: detail }));
  }
  var external = {
    addFavorite: function () { call("addFavorite", arguments); },
    addProxy: function () { call("addProxy", arguments); }
  };
  external.AddFavorite = external.addFavorite;
  try { Object.defineProperty(window, "external", { value: external, configurable: true }); } catch (e) {}
})();
)JS")));
}

}  // namespace

// How long a page stays off screen before its view goes: switching back and forth between
// two tabs keeps both views; a page left behind gives back its drawing buffers.
constexpr int kReleaseViewAfterMs = 5000;

WebEngineBrowser::WebEngineBrowser(QWebEngineProfile* profile, QObject* parent)
    : CWebBrowser2(parent), profile_(profile)
{
    host_ = new QWidget;
    auto* layout = new QVBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new EnginePage(profile_, this);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    installExternalObject(page_, new ExternalObject(
                                     [this] { return ExternalObject::originOf(page_->url()); },
                                     [this](const QString& method, const QStringList& args, const QString& origin) {
                                         emit externalCall(method, args, origin);
                                     },
                                     this));
    release_.setSingleShot(true);
    release_.setInterval(kReleaseViewAfterMs);
    connect(&release_, &QTimer::timeout, this, [this] {
        if (!pageVisible_)
            releaseView();
    });
    // The view comes once the page window is on screen and the page is to be seen there: a
    // window opened behind the active one never gets one.
    host_->installEventFilter(this);
    wire();
}

WebEngineBrowser::~WebEngineBrowser()
{
    page_->outlivesOwner();
    if (host_ && !host_->parent())
        delete host_;
}

QWidget* WebEngineBrowser::widget()
{
    return host_;
}

// The engine's view draws the page into buffers of its own, several times the size of the
// window on screen. A page nobody sees needs none of them: the page lives on without a view
// (it loads, runs and answers scripts) and gets a new one when it comes on screen again.
void WebEngineBrowser::ensureView()
{
    if (view_ || !host_)
        return;
    view_ = new QWebEngineView(host_);  // a child first, so that watchers of the host see it come
    view_->setPage(page_);
    host_->layout()->addWidget(view_);
    host_->setFocusProxy(view_);
}

bool WebEngineBrowser::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == host_ && e->type() == QEvent::Show)
        settleView();
    return CWebBrowser2::eventFilter(watched, e);
}

// A window opened behind the active one is shown, made current and put back within one pass:
// whether its page gets a view is decided once the pass is over.
void WebEngineBrowser::settleView()
{
    if (settling_)
        return;
    settling_ = true;
    QTimer::singleShot(0, this, [this] {
        settling_ = false;
        if (pageVisible_) {
            release_.stop();
            if (!view_ && host_ && host_->isVisible()) {
                ensureView();
                view_->show();
                // The focus given to the page, or to its window, before the view came.
                const QWidget* focus = host_->window()->focusWidget();
                if (focus == host_ || (focus && focus->isAncestorOf(host_)))
                    view_->setFocus();
            }
        } else if (view_) {
            release_.start();
        }
    });
}

void WebEngineBrowser::releaseView()
{
    if (!view_)
        return;
    if (host_)
        host_->setFocusProxy(nullptr);
    delete view_;
    page_->setVisible(false);
    // The buffers freed lie in the middle of the heap, which the allocator does not give back
    // to the system by itself.
    malloc_trim(0);
}

void WebEngineBrowser::wire()
{
    // The view makes its page visible whenever it is shown, as every window of the client area
    // is, even behind the active one: a page the program keeps off screen is hidden again.
    connect(page_, &QWebEnginePage::visibleChanged, this, [this](bool visible) {
        if (visible && !pageVisible_)
            page_->setVisible(false);
    });
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        busy_ = true;
        emit progressChange(0, 100);
        emit statusTextChange(pageText(kOpeningPage).arg(page_->requestedUrl().toString()));
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int p) {
        if (busy_ && p < 100)
            emit progressChange(p, 100);
    });
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { emit navigateComplete(url.toString()); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        busy_ = false;
        emit progressChange(-1, 100);  // the control's "finished" report
        emit statusTextChange(pageText(kDone));
        emit documentComplete(page_->url().toString());
        if (ok)
            emit pageLoaded(page_->url().toString(), page_->title());
    });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) { emit statusTextChange(url); });
    connect(page_, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult& r) {
        emit findResult(FindResult{r.activeMatch(), r.numberOfMatches()});
    });
    connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& t) { emit titleChange(t); });
    connect(page_->action(QWebEnginePage::Back), &QAction::changed, this,
            [this] { emit commandStateChange(CommandBack, page_->action(QWebEnginePage::Back)->isEnabled()); });
    connect(page_->action(QWebEnginePage::Forward), &QAction::changed, this,
            [this] { emit commandStateChange(CommandForward, page_->action(QWebEnginePage::Forward)->isEnabled()); });
}

void WebEngineBrowser::navigate(const QString& url)
{
    const QUrl target = QUrl::fromUserInput(url);
    if (target.scheme() == QLatin1String("about")) {
        // The engine loads "about:" pages without asking first; ask as it would.
        bool cancel = false;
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
    page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void WebEngineBrowser::setZoom(double factor)
{
    page_->setZoomFactor(factor);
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
    page_->setAudioMuted(!s.sounds);
}

// The engine has no override of a page's own encoding: this is the encoding it falls back on
// for a page that names none (no charset in its header or its meta tags).
void WebEngineBrowser::setTextEncoding(const QString& name)
{
    const QString profileDefault = page_->profile()->settings()->defaultTextEncoding();
    page_->settings()->setDefaultTextEncoding(name.isEmpty() ? profileDefault : name);
    // The settings reach the page in a batch of their own, queued before this reload.
    QTimer::singleShot(0, page_, [page = page_] { page->triggerAction(QWebEnginePage::Reload); });
}

QString WebEngineBrowser::textEncoding() const
{
    const QString name = page_->settings()->defaultTextEncoding();
    return name == page_->profile()->settings()->defaultTextEncoding() ? QString() : name;
}

void WebEngineBrowser::saveAs(const QString& path)
{
    page_->save(path, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

void WebEngineBrowser::savePage(const QString& path, SaveForm form, std::function<void(bool)> done)
{
    const auto format = form == SaveForm::Complete  ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
                        : form == SaveForm::Archive ? QWebEngineDownloadRequest::MimeHtmlSaveFormat
                                                    : QWebEngineDownloadRequest::SingleHtmlSaveFormat;
    EngineSaves::savePage(page_->profile(), page_, path, format, this, std::move(done));
}

void WebEngineBrowser::fetchTo(const QString& address, const QString& path, std::function<void(bool)> done)
{
    EngineSaves::fetchTo(page_->profile(), address, path, this, std::move(done));
}

void WebEngineBrowser::print(QPrinter* printer)
{
    ensureView();
    view_->print(printer);
}

void WebEngineBrowser::runScript(const QString& source, std::function<void(const QVariant&)> done)
{
    // The engine answers what is still pending when the page goes, from inside the page's
    // destruction: by then the caller's objects are gone, so such an answer is dropped.
    QPointer<WebEngineBrowser> alive(this);
    page_->runJavaScript(source, QWebEngineScript::ApplicationWorld, [alive, done](const QVariant& v) {
        if (alive && done)
            done(v);
    });
}

QStringList WebEngineBrowser::backTitles() const
{
    QStringList out;
    const auto items = page_->history()->backItems(16);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        out << historyEntryText(it->title(), it->url().toString());
    return out;
}

QStringList WebEngineBrowser::forwardTitles() const
{
    QStringList out;
    for (const auto& item : page_->history()->forwardItems(16))
        out << historyEntryText(item.title(), item.url().toString());
    return out;
}

void WebEngineBrowser::goBackOrForward(int steps)
{
    QWebEngineHistory* h = page_->history();
    const int target = h->currentItemIndex() - steps;
    if (target >= 0 && target < h->count())
        h->goToItem(h->itemAt(target));
}

void WebEngineBrowser::setPageVisible(bool visible)
{
    pageVisible_ = visible;
    settleView();
    // A page whose view is hidden stays hidden; the view makes it visible when it is shown.
    if (!visible || (view_ && view_->isVisible()))
        page_->setVisible(visible);
    // The view of a page covered by another window is hidden too: the window composes every
    // shown view into its picture each time any of its widgets repaints, covered or not.
    if (view_)
        view_->setVisible(visible);
}

}  // namespace page
