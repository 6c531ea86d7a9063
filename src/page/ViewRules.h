#pragma once

#include "filter/LoadState.h"

#include <QString>

#include <optional>

namespace page {

using filter::LoadState;

// The load percentage of a progress report: none (the page has finished) when the maximum is
// below 100 or either value is negative, else progress / (maximum / 100), at most 100.
std::optional<int> progressPercent(int progress, int maximum);

// The tab image of a page: a quarter of the percentage while loading (4 shown as 3); when
// idle or finished, 5 for a window not looked at yet, else 4 locked, 6 protected, or -1 none.
int tabImage(LoadState load, int percent, bool active, bool locked, bool isProtected);

// The image of a window that becomes active: 5 and 7, and any image of a page that is not
// loading, give way to the window's resting state.
int tabImageOnActivation(int current, LoadState load, bool locked, bool isProtected);

// With "Don't Display scroll text in Statusbar" on: whether a status text is a real message
// of the browser (shown) rather than a page's scrolling text (dropped).
bool isBrowserStatusText(const QString& text);

// The status bar is not told about an empty text twice in a row.
class StatusTextGate {
public:
    bool pass(const QString& text);

private:
    bool lastWasEmpty_ = false;
};

// A link that is to open in a new window stays in this window when it is an anchor of the
// current page, or a "mailto:" or "javascript:" link.
bool linkStaysInWindow(const QString& url, const QString& currentAddress);

// Link handling at a navigation: a left press recorded `secondsSincePress` ago counts the
// navigation as a clicked link when it came less than 0.6 s before; older presses are to be
// forgotten.
enum class PressVerdict { NoPress, ClickedLink, Forget };
PressVerdict judgePress(std::optional<double> secondsSincePress, bool hasPostData);

// The zoom factor of a font-size index (0 "Largest" … 4 "Smallest").
double zoomForFontIndex(int index);

// What the status bar's zoom pane shows for a page at `zoom` whose normal zoom (the default
// text size's) is `normal`: the zoom in percent ("125%"), or nothing when it is the normal one.
QString zoomPaneText(double zoom, double normal);

// The font-size index whose zoom factor is `zoom`, or -1 when the zoom is none of them.
int fontIndexForZoom(double zoom);

// The zoom one step in (`direction` > 0) or out (< 0) from `zoom`, within the steps the
// engine supports (25 % to 500 %); the text sizes' factors are steps too.
double steppedZoom(double zoom, int direction);

// The text of an entry of the Back and Forward drop-downs: the page's title, or its address
// when the page has no title (a blank item cannot be told from the others).
QString historyEntryText(const QString& title, const QString& address);

}  // namespace page
