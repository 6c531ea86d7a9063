#pragma once

#include "page/CWebBrowser2.h"

#include <QWidget>

class QMimeData;
class QMouseEvent;

namespace page {

// The program's own HTML view: it hosts the browser control, keeps it 2 pixels outside each
// edge (so that its own border is not seen), and turns the control's events into virtual
// methods for the page view to override.
class CFixedHtmlView : public QWidget {
    Q_OBJECT
public:
    explicit CFixedHtmlView(CWebBrowser2* browser, QWidget* parent = nullptr);
    ~CFixedHtmlView() override;

    CWebBrowser2* browser() const { return browser_; }
    // A bar under the page (the find bar): while it shows, the page gives it its height.
    void setBottomBar(QWidget* bar);

protected:
    virtual void onBeforeNavigate(const QString& url, bool hasPostData, bool* cancel) = 0;
    virtual void onNavigateComplete(const QString& url) = 0;
    virtual void onStatusText(const QString& text) = 0;
    virtual void onProgress(int progress, int maximum) = 0;
    virtual void onCommandState(int command, bool enabled) = 0;
    virtual void onTitle(const QString& title) = 0;
    virtual void onNewWindow(CWebBrowser2** browser, bool* cancel) = 0;
    virtual void onDocumentComplete(const QString& url) = 0;
    // A mouse event inside the page, before the page sees it; true keeps it from the page.
    virtual bool onPageMouse(QMouseEvent* event, QWidget* target) = 0;
    // Something is dragged or dropped onto the page area; true keeps it from the page.
    virtual bool refusesDrop(const QMimeData* data) const = 0;

    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layOut();

    CWebBrowser2* browser_;
    QWidget* bottomBar_ = nullptr;
};

}  // namespace page
