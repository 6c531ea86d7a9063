#include "page/WebEngineBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineHistory>
#include <QWebEngineScriptCollection>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace page {

// The engine's page, answering the engine's questions through the seam's events.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebEngineBrowser* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        bool cancel = false;
        emit owner_->beforeNavigate(url.toString(), type == NavigationTypeFormSubmitted, &cancel);
        return !cancel;
    }

    QWebEnginePage* createWindow(WebWindowType) override
    {
        CWebBrowser2* browser = nullptr;
        bool cancel = true;
        emit owner_->newWindow(&browser, &cancel);
        auto* engine = qobject_cast<WebEngineBrowser*>(browser);
        return cancel || !engine ? nullptr : engine->page_;
    }

    // Calls of the external object arrive as console messages with a mark of their own (the
    // injected script below writes them); script errors are reported as such.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                  const QString&) override
    {
        static const QString mark = QStringLiteral("\x01paravel-external\x01");
        if (message.startsWith(mark)) {
            const QJsonArray call = QJsonDocument::fromJson(message.mid(mark.size()).toUtf8()).array();
            QStringList args;
            for (qsizetype i = 1; i < call.size(); ++i)
                args << call.at(i).toVariant().toString();
            emit owner_->externalCall(call.at(0).toString(), args);
            return;
        }
        if (level == ErrorMessageLevel)
            emit owner_->scriptError(message);
    }

private:
    WebEngineBrowser* owner_;
};

namespace {

// The page's external object: window.external with the two methods pages may call.
QWebEngineScript externalObjectScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("paravel-external"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral(R"JS(
(function () {
  var mark = "\u0001paravel-external\u0001";
  function call(name, args) { console.log(mark + JSON.stringify([name].concat(Array.prototype.slice.call(args)))); }
  var external = {
    addFavorite: function () { call("addFavorite", arguments); },
    addProxy: function () { call("addProxy", arguments); }
  };
  external.AddFavorite = external.addFavorite;
  try { Object.defineProperty(window, "external", { value: external, configurable: true }); } catch (e) {}
})();
)JS"));
    return script;
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(QWebEngineProfile* profile, QObject* parent)
    : CWebBrowser2(parent), profile_(profile)
{
    view_ = new QWebEngineView;
    page_ = new EnginePage(profile_, this);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    page_->scripts().insert(externalObjectScript());
    view_->setPage(page_);
    wire();
}

WebEngineBrowser::~WebEngineBrowser()
{
    if (view_ && !view_->parent())
        delete view_;
}

QWidget* WebEngineBrowser::widget()
{
    return view_;
}

void WebEngineBrowser::wire()
{
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        busy_ = true;
        emit progressChange(0, 100);
        emit statusTextChange(QStringLiteral("Opening page %1...").arg(page_->requestedUrl().toString()));
    });
    connect(page_, &QWebEnginePage::loadProgress, this, [this](int p) {
        if (busy_ && p < 100)
            emit progressChange(p, 100);
    });
    connect(page_, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { emit navigateComplete(url.toString()); });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool) {
        busy_ = false;
        emit progressChange(-1, 100);  // the control's "finished" report
        emit statusTextChange(QStringLiteral("Done"));
        emit documentComplete(page_->url().toString());
    });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) { emit statusTextChange(url); });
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

void WebEngineBrowser::find(const QString& text)
{
    page_->findText(text);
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

void WebEngineBrowser::saveAs(const QString& path)
{
    page_->save(path, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

void WebEngineBrowser::print(QPrinter* printer)
{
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
        out << it->title();
    return out;
}

QStringList WebEngineBrowser::forwardTitles() const
{
    QStringList out;
    for (const auto& item : page_->history()->forwardItems(16))
        out << item.title();
    return out;
}

void WebEngineBrowser::goBackOrForward(int steps)
{
    QWebEngineHistory* h = page_->history();
    const int target = h->currentItemIndex() - steps;
    if (target >= 0 && target < h->count())
        h->goToItem(h->itemAt(target));
}

}  // namespace page
