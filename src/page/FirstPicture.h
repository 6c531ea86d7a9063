#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace page {

// Tells when a loaded page has reached the screen: the view (or the engine's widget inside it)
// painted after the page finished loading. A view that paints nothing, hidden or drawn by a
// stand-in, counts as shown a moment after its load, so nobody waits on it for long.
class FirstPicture : public QObject {
public:
    explicit FirstPicture(QWidget* view);

    // The page finished loading: watch for the next paint.
    void loaded();
    bool shown() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopWatching();

    QPointer<QWidget> view_;
    QElapsedTimer sinceLoad_;
    bool painted_ = false;
};

}  // namespace page
