/*
 * Chooses what start-up opens. After an unclean previous run the user is asked first; otherwise
 * mode 2 resumes without asking, and the other modes map to fixed actions.
 */
#include "app/StartupPlan.h"

namespace app {

StartupAction planStartup(int goHome, bool running, const std::function<bool()>& askResume)
{
    if (running) {
        if (askResume())
            return StartupAction::Resume;
    } else if (goHome == 2) {
        return StartupAction::Resume;
    }
    switch (goHome) {
    case 1: return StartupAction::Home;
    case 3: return StartupAction::StartFolder;
    case 4: return StartupAction::MostFavorites;
    case 5: return StartupAction::StartGroup;
    case 6: return StartupAction::Nothing;
    default: return StartupAction::Blank;  // 0, 2 after a No, and any other value
    }
}

}  // namespace app
