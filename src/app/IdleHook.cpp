/*
 * Each idle pass moves a pending favorites rebuild on, starts at most one start-up utility and
 * starts a requested background save, all through the injected hooks.
 */
#include "app/IdleHook.h"

namespace app {

void IdleHook::onIdle()
{
    stepFavorites();
    stepUtilities();
    if (hooks_.saveRequested())
        hooks_.startBackgroundSave();
}

void IdleHook::stepFavorites()
{
    const int state = hooks_.favoritesRebuildState();
    if (state < 0)
        return;
    if (state == 1 || state == 2) {
        if (favoritesCount_ < 31)
            ++favoritesCount_;
    }
    // While the state stays 1 or 2, each pass adds one up to 31. On the 31st such pass the rebuild
    // is posted even without state 3, and the count starts again at 0.
    if (state == 3 || (state != 0 && favoritesCount_ >= 31)) {
        hooks_.postFavoritesRebuild();
        hooks_.resetFavoritesRebuildState();
        favoritesCount_ = 0;
    }
}

void IdleHook::stepUtilities()
{
    if (!startUtilities_)
        return;
    const size_t count = hooks_.utilityCount();
    while (utilityCursor_ < count && !hooks_.startsWithProgram(utilityCursor_))
        ++utilityCursor_;
    if (utilityCursor_ >= count) {
        startUtilities_ = false;  // done for this run
        return;
    }
    hooks_.startUtility(utilityCursor_++);
}

}  // namespace app
