#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

namespace page {

// The view that draws one page, and the widget the page window lays out around it. The
// engine's view draws the page into buffers of its own, several times the size of the window
// on screen. A page nobody sees needs none of them: the page lives on without a view (it
// loads, runs and answers scripts) and gets a new one when it comes on screen again.
class EngineViewHolder : public QObject {
    Q_OBJECT
public:
    explicit EngineViewHolder(QWebEnginePage* page);
    ~EngineViewHolder() override;

    // What the page window lays out; holds the view while there is one.
    QWidget* host() const { return host_; }
    // The view, made now if the page has none.
    QWebEngineView* ensureView();
    // The program shows the page or keeps it off screen.
    void setPageVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void settleView();
    void releaseView();

    QWebEnginePage* page_;
    QPointer<QWidget> host_;
    QPointer<QWebEngineView> view_;
    QTimer release_;
    bool pageVisible_ = true;
    bool settling_ = false;
};

}  // namespace page
