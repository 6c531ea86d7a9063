#pragma once

#include <QPointer>
#include <QWebEnginePage>

namespace page {

class ExternalBridge;
struct PageDialog;
class WebEngineBrowser;

// The engine's page, answering the engine's questions (navigations, new windows, script
// errors and dialogs) through the browser seam's events.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebEngineBrowser* owner);

    // The browser goes while a dialog of this page is still being answered: the engine is in
    // the middle of a call of the page, so the page stays until that call has returned.
    bool outlivesOwner();

    // Where the page's console mark for window.external goes.
    void setExternalBridge(ExternalBridge* bridge) { bridge_ = bridge; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result) override;

private:
    void ask(PageDialog& d);

    QPointer<WebEngineBrowser> owner_;
    QPointer<ExternalBridge> bridge_;
    int dialogs_ = 0;
    bool refusedWindow_ = false;  // createWindow just refused a window
};

}  // namespace page
