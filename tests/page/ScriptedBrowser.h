#pragma once

#include "page/CWebBrowser2.h"

#include <QStringList>
#include <QMouseEvent>

#include <functional>
#include <QWidget>

namespace page {

// A browser without an engine: it records the commands it is given and raises the events a
// test tells it to, in the order a real page would. Used by the tests of the window logic.
// The page's surface: it keeps the mouse presses that reach it, past every filter on the way.
class PageSurface : public QWidget {
public:
    QList<Qt::MouseButton> pressed;

protected:
    void mousePressEvent(QMouseEvent* e) override { pressed << e->button(); }
};

class ScriptedBrowser : public CWebBrowser2 {
    Q_OBJECT
public:
    explicit ScriptedBrowser(QObject* parent = nullptr);
    ~ScriptedBrowser() override;

    QWidget* widget() override { return widget_; }
    PageSurface* surface() const { return widget_; }
    void navigate(const QString& url) override;
    void goBack() override { commands << "back"; }
    void goForward() override { commands << "forward"; }
    void refresh(Refresh level) override { commands << QStringLiteral("refresh %1").arg(int(level)); }
    void stop() override { commands << "stop"; }
    QString locationUrl() const override { return location; }
    QString locationName() const override { return title; }
    bool busy() const override
    {
        if (busyAsked)
            busyAsked();
        return isBusy;
    }
    void edit(Edit command) override { commands << QStringLiteral("edit %1").arg(int(command)); }
    void find(const QString& text, bool backward) override { commands << (backward ? "find back " : "find ") + text; }
    void setZoom(double factor) override
    {
        zoom = factor;
        emit zoomChange(factor);
    }
    double zoomFactor() const override { return zoom; }
    void setContentSwitches(const ContentSwitches& s) override { switches = s; }
    ContentSwitches switches;
    void setTextEncoding(const QString& name) override
    {
        encoding = name;
        commands << "encoding " + name;
    }
    QString textEncoding() const override { return encoding; }
    QString encoding;
    QStringList scripts;  // sources given to runScript
    std::function<QVariant(const QString&)> scriptAnswer;  // what a script gives back (none when empty)
    void saveAs(const QString& path) override { commands << "save " + path; }
    // Writes `savedContent` into the file, as the engine would, and says so at once.
    void savePage(const QString& path, SaveForm form, std::function<void(bool)> done) override;
    void fetchTo(const QString& address, const QString& path, std::function<void(bool)> done) override;
    QByteArray savedContent = "<html><body>page</body></html>";
    void print(QPrinter*, std::function<void(bool)> done = {}) override
    {
        commands << "print";
        if (done)
            done(true);
    }
    void runScript(const QString& source, std::function<void(const QVariant&)> done) override;
    QStringList backTitles() const override { return back; }
    QStringList forwardTitles() const override { return forward; }
    QStringList back, forward;  // the travel history's titles, nearest first
    void goBackOrForward(int steps) override { commands << QStringLiteral("travel %1").arg(steps); }
    void setPageVisible(bool visible) override { pageVisible = visible; }
    bool pageVisible = true;  // what the program last said about the page being on screen

    // Plays a whole page load the way the engine reports it: before navigate (which may be
    // cancelled), navigate complete, progress, title, document complete. Returns false when
    // the navigation was cancelled.
    bool playLoad(const QString& url, const QString& pageTitle, bool hasPostData = false);
    // Only the before-navigate event; true when it was not cancelled.
    bool playBeforeNavigate(const QString& url, bool hasPostData = false);

    QStringList navigations;  // addresses given to navigate()
    QStringList commands;
    QString location;
    QString title;
    bool isBusy = false;
    std::function<void()> busyAsked;  // lets a test look in while the program decides
    double zoom = 1.0;
    bool autoPlay = false;  // navigate() plays the load at once

private:
    PageSurface* widget_;
};

}  // namespace page
