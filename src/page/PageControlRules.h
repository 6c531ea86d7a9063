#pragma once

#include "page/ViewRules.h"
#include "settings/Settings.h"

#include <QString>

#include <array>
#include <optional>

namespace page {

// Download-control bits of a view.
enum DownloadControl : unsigned {
    DlImages = 0x10,
    DlVideos = 0x20,
    DlSounds = 0x40,
    DlNoScripts = 0x80,
    DlNoJava = 0x100,
    DlNoActiveX = 0x200,
};

// The flags a new window starts with, from the display switches and NoJava, NoActivex, NoScript.
unsigned initialDownloadFlags(const settings::Settings& s);

// The speed factor: SpeedSeed x 0.01, or 1.0 when it is 0.
double speedFactor(int speedSeed);

// Milliseconds between one-pixel scroll steps at speed 1-3; with the mouse controlling the
// speed, 950 (a pause) to begin with.
int scrollInterval(int speed, int speedSeed, bool mouseControlsSpeed);
constexpr int kScrollPause = 950;

// The mouse-controlled interval for the cursor at (x, y) in a view of W x H: inside the strip
// of a scroll bar's width at the right edge, 801 - y x 800 / H' (H' = H - arrow height) ms; a
// pause anywhere else.
int mouseScrollInterval(int x, int y, int width, int height, int scrollBarWidth, int arrowHeight);

// Whether scrolling may start: on (window or all windows), a speed, and with the
// after-downloading flag the page is not loading (or has reached 100 %).
bool mayStartScrolling(bool windowOn, bool allWindows, int speed, bool afterDownload, LoadState load, int percent);

// Mouse gestures: a ring of the last three directions, repeats collapsed.
class GestureRecognizer {
public:
    void start(int x, int y);
    // A move with only the right button held; returns the direction found, if any.
    std::optional<char> move(int x, int y);
    QString finish() const;  // oldest to newest, at most three letters
    static std::optional<char> direction(int dx, int dy);

private:
    int lastX_ = 0, lastY_ = 0;
    std::array<char, 4> ring_{};
    int head_ = 0, tail_ = 0;
};

enum class GestureAction { None, NewWindow, Back, Forward, RefreshCompletely, Close, PreviousWindow, NextWindow };
GestureAction gestureAction(const QString& gesture);

// "#rrggbb" in lower-case hexadecimal.
QString colorText(int red, int green, int blue);

// The browse mode the four window settings match: 0 User Default, 1 News, 2 Standard, or -1.
bool browseModeMatches(const settings::BrowseMode& mode, const settings::Settings& s);

}  // namespace page
