/*
 * Tracks one view's load state through start, progress reports and markSeen, and caches the tab
 * image, so the caller redraws the tab only when an update returns true.
 */
#include "page/PageLoad.h"

namespace page {

void PageLoad::start()
{
    state_ = LoadState::Loading;
    percent_ = 0;
}

void PageLoad::progress(int progress, int maximum)
{
    // An empty result from progressPercent ends the load as Finished, not Idle, so the tab keeps
    // its finished look until the page is seen.
    if (const std::optional<int> percent = progressPercent(progress, maximum)) {
        state_ = LoadState::Loading;
        percent_ = *percent;
    } else {
        state_ = LoadState::Finished;
    }
}

void PageLoad::markSeen()
{
    // Only a finished page turns idle; a loading page stays loading when looked at.
    if (state_ == LoadState::Finished)
        setIdle();
}

bool PageLoad::updateTabImage(bool active, bool locked, bool isProtected)
{
    return changeTabImage(page::tabImage(state_, percent_, active, locked, isProtected));
}

bool PageLoad::updateTabImageOnActivation(bool locked, bool isProtected)
{
    return changeTabImage(page::tabImageOnActivation(tabImage_, state_, locked, isProtected));
}

bool PageLoad::changeTabImage(int image)
{
    if (image == tabImage_)
        return false;
    tabImage_ = image;
    return true;
}

}  // namespace page
