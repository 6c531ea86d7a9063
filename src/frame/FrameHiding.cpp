#include "frame/FrameHiding.h"

#include "frame/FrameEvents.h"
#include "frame/FrameTexts.h"
#include "frame/PageWindows.h"
#include "platform/GlobalHotKey.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QTimer>

namespace frame {

FrameHiding::FrameHiding(QMainWindow& frame, settings::SettingsStore& store, ui::Prompter& prompter,
                         PageWindows* const& pages)
    : QObject(&frame), frame_(frame), store_(store), prompter_(prompter), pages_(pages)
{
    hotKey_ = new platform::GlobalHotKey(this);
    connect(hotKey_, &platform::GlobalHotKey::pressed, this, &FrameHiding::onBossKey);
    hotKey_->registerKey();
}

bool FrameHiding::passwordGate()
{
    if (!pages_ || !pages_->activeIsProtected())
        return true;
    const auto password = prompter_.askPassword(frameText(kInputPassword));
    if (!password)
        return false;
    if (!pages_->letInActive(*password)) {
        prompter_.inform(frameText(kPasswordIncorrect));
        return false;
    }
    letIn_ = true;
    return true;
}

void FrameHiding::hideForBossKey()
{
    if (!frame_.isVisible())
        return;
    frame_.hide();
    hotKey_->registerKey();
    hiddenMark_ = true;
}

void FrameHiding::onBossKey()
{
    if (!hiddenMark_) {
        hideForBossKey();
        return;
    }
    frame_.showMinimized();
    frame_.raise();
    if (passwordGate()) {
        hiddenMark_ = false;
        showRestored();
        frame_.activateWindow();
    }
}

void FrameHiding::bringBackForAnotherStart()
{
    if (hiddenMark_)
        onBossKey();  // without a global hot key, starting the program again brings it back
    else if (frame_.isMinimized() && !tray_)
        showRestored();
}

void FrameHiding::leaveTray()
{
    if (store_.values().sysTray && frame_.isHidden() && tray_) {
        removeTray();
        showRestored();
    }
}

void FrameHiding::minimisedChanged()
{
    if (frame_.isMinimized() && store_.values().sysTray)
        QTimer::singleShot(0, this, &FrameHiding::minimiseToTray);
    // The window system reports the frame's own state changes again a little later; the
    // password question is decided once, on the state the frame settles in.
    if (!stateCheckPending_) {
        stateCheckPending_ = true;
        QTimer::singleShot(0, this, &FrameHiding::checkRestore);
    }
}

void FrameHiding::checkRestore()
{
    stateCheckPending_ = false;
    if (frame_.isMinimized()) {
        letIn_ = false;
        return;
    }
    // Restoring a frame whose active page window is protected needs its password, once: the
    // boss key and the tray icon have asked already when they restore it.
    if (!frame_.isVisible() || tray_ || hiddenMark_ || letIn_)
        return;
    if (!passwordGate())
        frame_.showMinimized();
}

void FrameHiding::showRestored()
{
    frame_.setWindowState(frame_.windowState() & ~Qt::WindowMinimized);
    frame_.show();
}

void FrameHiding::minimiseToTray()
{
    // Without a notification area a hidden frame could never be brought back: it stays
    // minimised on the task bar instead.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !frame_.isMinimized())
        return;
    tray_ = new QSystemTrayIcon(frame_.windowIcon(), this);
    tray_->setToolTip(QApplication::applicationName());
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            QCoreApplication::postEvent(&frame_, new FrameEvent(WM_TRAY_NOTIFY));
    });
    tray_->show();
    frame_.hide();
}

void FrameHiding::trayActivated()
{
    frame_.show();
    frame_.raise();
    if (passwordGate()) {
        removeTray();
        showRestored();
        frame_.activateWindow();
    }
}

void FrameHiding::removeTray()
{
    if (tray_) {
        tray_->hide();
        tray_->deleteLater();
        tray_ = nullptr;
    }
}

void FrameHiding::releaseHotKey()
{
    hotKey_->unregisterKey();
}

}  // namespace frame
