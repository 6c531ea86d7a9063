#pragma once

#include <cstddef>
#include <functional>

namespace app {

// The work done when the user-interface thread has nothing else to do: the pending
// favorites-menu rebuild, the utilities that start with the program (one per idle pass, first
// copy only) and the background settings save.
class IdleHook {
public:
    struct Hooks {
        std::function<int()> favoritesRebuildState;  // 0 none, 1 or 2 pending, 3 due now; -1 no frame
        std::function<void()> resetFavoritesRebuildState;
        std::function<void()> postFavoritesRebuild;  // message 0x1401 to the frame
        std::function<size_t()> utilityCount;
        std::function<bool(size_t)> startsWithProgram;
        std::function<void(size_t)> startUtility;
        std::function<bool()> saveRequested;
        std::function<void()> startBackgroundSave;  // clears the request
    };

    IdleHook(Hooks hooks, bool firstInstance) : hooks_(std::move(hooks)), startUtilities_(firstInstance) {}

    void onIdle();

private:
    void stepFavorites();
    void stepUtilities();

    Hooks hooks_;
    int favoritesCount_ = 0;
    bool startUtilities_;
    size_t utilityCursor_ = 0;
};

}  // namespace app
