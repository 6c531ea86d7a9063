#include "frame/FrameCaption.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace frame {

FrameCaption::FrameCaption(QMainWindow* frame, QMdiArea* area) : QObject(frame), frame_(frame), area_(area)
{
    connect(area_, &QMdiArea::subWindowActivated, this, &FrameCaption::follow);
    // A maximised page window adds its title to the frame's in brackets by itself ("x - [x]"):
    // the caption is this class's to make, and is put back.
    connect(frame_, &QWidget::windowTitleChanged, this, [this](const QString& title) {
        if (title != wanted_)
            update();
    });
    update();
}

QString FrameCaption::captionFor(const QString& pageTitle, const QString& programName)
{
    QString title = pageTitle.simplified();
    // "[*]" is the place holder of the modified mark in a window title: written doubled, it
    // shows as typed.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return title.isEmpty() ? programName : title + QStringLiteral(" - ") + programName;
}

void FrameCaption::follow()
{
    // The window in front stays current while another program has the focus.
    disconnect(titleWatch_);
    if (QMdiSubWindow* current = area_->currentSubWindow())
        titleWatch_ = connect(current, &QWidget::windowTitleChanged, this, &FrameCaption::update);
    update();
}

void FrameCaption::update()
{
    QMdiSubWindow* current = area_->currentSubWindow();
    wanted_ = captionFor(current ? current->windowTitle() : QString(), QApplication::applicationName());
    if (frame_->windowTitle() != wanted_)
        frame_->setWindowTitle(wanted_);
}

}  // namespace frame
