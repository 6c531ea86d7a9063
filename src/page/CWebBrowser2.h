#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QPrinter;
class QWidget;

namespace page {

// A dialog a page asks for (alert, confirm, prompt). The handler fills in the answer; left as
// it is, the dialog counts as cancelled.
struct PageDialog {
    enum Kind { Alert, Confirm, Prompt };
    Kind kind = Alert;
    QString origin;   // scheme, host and port of the page that asks
    QString message;
    QString value;    // a prompt's text: the default going in, the user's text coming back
    bool accepted = false;
};

// Where a search in the page stands: the highlighted match (from 1) and how many there are.
struct FindResult {
    int active = 0;
    int matches = 0;
};

// The one seam to the browser engine. It raises the control's events and carries the
// commands the program uses; WebEngineBrowser is the real engine behind it, and tests play
// pages through a scripted one.
class CWebBrowser2 : public QObject {
    Q_OBJECT
public:
    // Command ids of commandStateChange.
    enum { CommandForward = 1, CommandBack = 2 };
    enum class Edit { Copy, Cut, Paste, SelectAll };
    enum class Refresh { Normal = 0, IfExpired = 1, Completely = 3 };

    explicit CWebBrowser2(QObject* parent = nullptr) : QObject(parent) {}

    virtual QWidget* widget() = 0;

    virtual void navigate(const QString& url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void refresh(Refresh level) = 0;
    virtual void stop() = 0;
    virtual QString locationUrl() const = 0;
    virtual QString locationName() const = 0;
    virtual bool busy() const = 0;

    virtual void edit(Edit command) = 0;
    // Highlights every match of `text` in the page and moves to the next one (the previous
    // one with `backward`); an empty text ends the search and takes the highlights away.
    // The outcome arrives as findResult.
    virtual void find(const QString& text, bool backward) = 0;
    virtual void setZoom(double factor) = 0;
    // The page's zoom: widget pixels per CSS pixel.
    virtual double zoomFactor() const = 0;
    // Which kinds of content the page loads: images, scripts, plug-ins, sound.
    struct ContentSwitches {
        bool images = true, scripts = true, plugins = true, sounds = true;
    };
    virtual void setContentSwitches(const ContentSwitches& switches) = 0;
    // The text encoding the page is read in when it names none itself (empty: the engine's
    // own choice). Setting it reads the page again.
    virtual void setTextEncoding(const QString& name) = 0;
    virtual QString textEncoding() const = 0;
    virtual void saveAs(const QString& path) = 0;
    // The forms a page is saved in: the page with its resources in "<name>_files" beside it
    // (references rewritten to point there), the page's HTML alone, or a one-file web archive.
    enum class SaveForm { Complete, HtmlOnly, Archive };
    // Saves the page as it is now into `path`; `done` hears whether the file was written
    // (never after the browser is gone).
    virtual void savePage(const QString& path, SaveForm form, std::function<void(bool)> done) = 0;
    // Fetches `address` through the engine's own download into the file `path`.
    virtual void fetchTo(const QString& address, const QString& path, std::function<void(bool)> done) = 0;
    // Prints the page; the printer must live until the engine is done with it. `done` hears
    // whether it printed (never after the browser is gone).
    virtual void print(QPrinter* printer, std::function<void(bool)> done = {}) = 0;
    // Runs a script on the document, apart from the page's own scripts; the result arrives
    // later (an invalid value when there was none), and never after the browser is gone.
    virtual void runScript(const QString& source, std::function<void(const QVariant&)> done) = 0;

    // The travel history: the texts of the entries behind and ahead, nearest first (a
    // page without a title shows its address).
    virtual QStringList backTitles() const = 0;
    virtual QStringList forwardTitles() const = 0;
    virtual void goBackOrForward(int steps) = 0;  // +n back, -n forward
    // Whether the page is on screen. A page off screen keeps loading and reporting its title,
    // but draws nothing: its document is hidden and its animation frames stop.
    virtual void setPageVisible(bool visible) = 0;

signals:
    // Before a navigation of the page (not of its frames); setting *cancel stops it.
    void beforeNavigate(const QString& url, bool hasPostData, bool* cancel);
    void navigateComplete(const QString& url);
    void documentComplete(const QString& url);
    // The page's own document loaded without failing (after documentComplete), with the
    // title it has then: a visit for the history.
    void pageLoaded(const QString& url, const QString& title);
    void progressChange(int progress, int maximum);
    void statusTextChange(const QString& text);
    void commandStateChange(int command, bool enabled);
    void titleChange(const QString& title);
    // A script of the page closes its window (window.close(), where the engine allows it: a
    // window that a script opened).
    void closeRequest();
    // A window the page asked for was refused (newWindow); `address` is where it would have
    // gone, as the engine tells it afterwards.
    void newWindowRefused(const QString& address);
    // The page's zoom changed (setZoom).
    void zoomChange(double factor);
    // The page's own icon (its favicon) changed; a null icon when it has none.
    void iconChange(const QIcon& icon);
    // The page asks for a new window. A handler that allows it sets *browser to the browser
    // of a new, still hidden page window and clears *cancel.
    void newWindow(CWebBrowser2** browser, bool* cancel);
    // A script of the page failed.
    void scriptError(const QString& message);
    // A page script called a method of the external object (addFavorite, addProxy); `origin`
    // is the origin of the page's main frame at the call.
    void externalCall(const QString& method, const QStringList& arguments, const QString& origin);
    // A search of the page finished.
    void findResult(page::FindResult result);
    // A page script asks for a dialog; the page waits for the answer.
    void pageDialog(page::PageDialog* dialog);
};

}  // namespace page
