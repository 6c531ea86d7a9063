#pragma once

#include "settings/SettingsStore.h"

#include <QList>
#include <QPair>
#include <QRect>

class QMainWindow;

namespace frame {

class FrameBars;
class PageWindows;

// Where the frame stands on the screen: its place at start, maximised (also without a window
// manager, where the frame covers the screen's free area itself) and full screen with the
// bars it hides and brings back.
class FramePlacement {
public:
    // `pages` is the frame's pointer to its page windows, read where it is needed.
    FramePlacement(QMainWindow& frame, settings::SettingsStore& store, FrameBars& bars, PageWindows* const& pages);

    // Shows the frame at the start of a run: where it was, or maximised when it closed so.
    void showAtStart();
    void showMaximised();
    bool maximised() const;

    // Full screen. Entering needs an active page window; start-up goes to full screen at
    // once, before its first page window is shown.
    void enterFullScreen();
    void startInFullScreen();
    void leaveFullScreen(bool clearFlag);
    bool inFullScreen() const { return fullScreen_.active; }

    // The frame's state and normal rectangle as the close save writes them.
    void fillCloseState(settings::CloseState& state) const;

private:
    void goFullScreen();
    QRect availableArea() const;

    QMainWindow& frame_;
    settings::SettingsStore& store_;
    FrameBars& bars_;
    PageWindows* const& pages_;
    bool coversArea_ = false;  // maximised by the frame itself: no window manager does it

    struct FullScreenState {
        bool active = false;
        QRect geometry;
        bool wasMaximised = false;
        QList<QPair<int, bool>> bars;  // band id, was visible
        int childWasMaximised = -1;  // -1: no page window was active
    } fullScreen_;
};

}  // namespace frame
