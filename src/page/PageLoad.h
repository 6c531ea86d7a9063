#pragma once

#include "page/ViewRules.h"

namespace page {

// Where the page of one view is in loading, and the tab image that shows it: idle, loading
// with a percentage, or finished while nobody looked at it (its tab says so until the window
// is activated).
class PageLoad {
public:
    LoadState state() const { return state_; }
    bool loading() const { return state_ == LoadState::Loading; }
    // The percentage while loading, else 0.
    int percent() const { return loading() ? percent_ : 0; }
    // Loading, and no progress reported yet.
    bool justStarted() const { return loading() && percent_ == 0; }

    // A navigation begins: loading at 0 %.
    void start();
    void setIdle() { state_ = LoadState::Idle; }
    // The page finished (or the user stopped it) and nobody has looked at it yet.
    void finish() { state_ = LoadState::Finished; }
    // A progress report of the browser: loading at its percentage, or finished.
    void progress(int progress, int maximum);
    // Looking at a finished page makes it idle.
    void markSeen();

    int tabImage() const { return tabImage_; }
    void setTabImage(int image) { tabImage_ = image; }
    // The image the tab is to show for this state; true when it changed.
    bool updateTabImage(bool active, bool locked, bool isProtected);
    // The image once the window becomes active; true when it changed.
    bool updateTabImageOnActivation(bool locked, bool isProtected);

private:
    bool changeTabImage(int image);

    LoadState state_ = LoadState::Idle;
    int percent_ = 0;
    int tabImage_ = 0;
};

}  // namespace page
