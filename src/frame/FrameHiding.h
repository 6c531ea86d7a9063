#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QSystemTrayIcon;

namespace platform {
class GlobalHotKey;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class PageWindows;

// Hiding the frame and bringing it back: the boss key (menu and global hot key), the
// notification-area icon of a minimised frame, and the password of a protected page window
// in front, asked once whichever way the frame comes back.
class FrameHiding : public QObject {
    Q_OBJECT
public:
    // `pages` is the frame's pointer to its page windows, read where it is needed.
    FrameHiding(QMainWindow& frame, settings::SettingsStore& store, ui::Prompter& prompter, PageWindows* const& pages);

    // "H&idden" and the hot key.
    void hideForBossKey();
    void onBossKey();
    bool hiddenByBossKey() const { return hiddenMark_; }

    // Another start of the program asks for the frame: back from the boss key or from
    // minimised (not from the tray, whose icon brings it back).
    void bringBackForAnotherStart();
    // A hand-over opens a page: a frame hidden in the tray comes back first.
    void leaveTray();
    // The notification-area icon was clicked.
    void trayActivated();
    // The frame's minimised state changed (from the frame's change event).
    void minimisedChanged();

    // The close sequence releases the hot key and takes the icon away.
    void releaseHotKey();
    void removeTray();

private:
    bool passwordGate();
    void checkRestore();
    // Back from minimised, hidden or the tray as the frame was before: a maximised frame
    // stays maximised.
    void showRestored();
    void minimiseToTray();

    QMainWindow& frame_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    PageWindows* const& pages_;
    platform::GlobalHotKey* hotKey_ = nullptr;
    QPointer<QSystemTrayIcon> tray_;
    bool hiddenMark_ = false;
    // The active window's password was given for this restore: the frame's own restore that
    // follows must not ask again. Cleared when the frame is minimised again.
    bool letIn_ = false;
    bool stateCheckPending_ = false;
};

}  // namespace frame
