#pragma once

#include <QObject>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class ClosedWindows;
class PageStatusSink;
class TabStrip;
class WindowActivation;
class WindowProtection;

// Closing page windows: one posted close per window, what a closed window leaves behind (its
// tab, its place in the closed ring, the window to activate next), closing all but the
// locked ones, and the frame's own close of every window.
class PageWindowCloser : public QObject {
    Q_OBJECT
public:
    struct Parts {
        CMainFrame& frame;
        settings::SettingsStore& store;
        ui::Prompter& prompter;
        TabStrip& tabs;
        WindowActivation& activation;
        WindowProtection& protection;
        ClosedWindows& closed;
        PageStatusSink& status;
    };

    explicit PageWindowCloser(Parts parts, QObject* parent = nullptr);

    // Closes a window after the current event (the view's closing flag is set at once).
    void close(CChildFrame* window);
    // Every window but the locked ones and `except`; `ask`: the exit question first;
    // `postClose`: each close after the current event.
    void closeAllBut(CChildFrame* except, bool ask, bool postClose);
    // The frame closes: every window goes, and nothing of them is kept.
    void closeAll();
    // A window is closing (its `closing` signal).
    void windowClosing(CChildFrame* window);

private:
    Parts parts_;
    bool shuttingDown_ = false;
};

}  // namespace frame
