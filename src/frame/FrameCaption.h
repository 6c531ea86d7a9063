#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

class QMainWindow;
class QMdiArea;

namespace frame {

// The frame's caption: the title of the page window in front, then the program's name
// ("title - Paravel"); the name alone while no page window is open.
class FrameCaption : public QObject {
    Q_OBJECT
public:
    FrameCaption(QMainWindow* frame, QMdiArea* area);

    static QString captionFor(const QString& pageTitle, const QString& programName);

private:
    void follow();
    void update();

    QMainWindow* frame_;
    QMdiArea* area_;
    QMetaObject::Connection titleWatch_;
    QString wanted_;
};

}  // namespace frame
