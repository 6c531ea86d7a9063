#include "page/EnginePage.h"

#include "page/ExternalBridge.h"
#include "page/ExternalObject.h"
#include "page/WebEngineBrowser.h"

#include <QWebEngineNewWindowRequest>

namespace page {

EnginePage::EnginePage(QWebEngineProfile* profile, WebEngineBrowser* owner)
    : QWebEnginePage(profile, owner), owner_(owner)
{
    // A window refused in createWindow is offered once more as a request, which carries its
    // address: the refusal is told with it.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (refusedWindow_ && owner_)
            emit owner_->newWindowRefused(request.requestedUrl().toString());
        refusedWindow_ = false;
    });
}

bool EnginePage::outlivesOwner()
{
    if (dialogs_ == 0)
        return false;
    setParent(nullptr);
    return true;
}

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame || !owner_)
        return !!owner_;
    bool cancel = false;
    emit owner_->beforeNavigate(url.toString(), type == NavigationTypeFormSubmitted, &cancel);
    return !cancel;
}

QWebEnginePage* EnginePage::createWindow(WebWindowType)
{
    if (!owner_)
        return nullptr;
    CWebBrowser2* browser = nullptr;
    bool cancel = true;
    emit owner_->newWindow(&browser, &cancel);
    auto* engine = qobject_cast<WebEngineBrowser*>(browser);
    refusedWindow_ = cancel || !engine;
    return refusedWindow_ ? nullptr : engine->enginePage();
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                          const QString&)
{
    if (bridge_ && bridge_->consoleMessage(message))
        return;
    // A script error is an error no script caught ("Uncaught TypeError: ..."); what a page
    // writes with console.error is its own report, not a failure.
    if (level == ErrorMessageLevel && owner_ && message.startsWith(QLatin1String("Uncaught")))
        emit owner_->scriptError(message);
}

void EnginePage::javaScriptAlert(const QUrl& origin, const QString& message)
{
    PageDialog d{PageDialog::Alert, ExternalObject::originOf(origin), message, {}, false};
    ask(d);
}

bool EnginePage::javaScriptConfirm(const QUrl& origin, const QString& message)
{
    PageDialog d{PageDialog::Confirm, ExternalObject::originOf(origin), message, {}, false};
    ask(d);
    return d.accepted;
}

bool EnginePage::javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result)
{
    PageDialog d{PageDialog::Prompt, ExternalObject::originOf(origin), message, value, false};
    ask(d);
    if (d.accepted && result)
        *result = d.value;
    return d.accepted;
}

void EnginePage::ask(PageDialog& d)
{
    if (!owner_)
        return;  // answered as cancelled
    ++dialogs_;
    emit owner_->pageDialog(&d);
    if (--dialogs_ == 0 && !owner_)
        deleteLater();  // its browser went meanwhile
}

}  // namespace page
