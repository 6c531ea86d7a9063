#pragma once

#include <functional>

namespace app {

// What start-up opens when it was given nothing to open.
enum class StartupAction {
    Resume,         // the pages of LastVisit
    Blank,          // the "&Blank" new-window command
    Home,           // the "&Home Page" command
    StartFolder,    // all favorites of StartFolder
    MostFavorites,  // the most favorites of StartFolder
    StartGroup,     // the group StartGroup
    Nothing,
};

// `running`: the previous run did not end normally (always false for a second copy); then
// `askResume` asks string 169 and a Yes resumes. Otherwise start-up mode `goHome` decides;
// mode 2 resumes, except after a No, when it takes the row of unknown modes (Blank).
StartupAction planStartup(int goHome, bool running, const std::function<bool()>& askResume);

}  // namespace app
