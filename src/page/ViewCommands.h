#pragma once

#include "command/CommandRouter.h"
#include "page/ViewHosts.h"

namespace page {

class CParavelView;

// The commands of one page view: editing, finding, going back and forth, saving and
// printing, the download switches, auto refresh and scroll, the automatic pop-up filter and
// the text sizes. The frame runs them on the active view.
command::CommandTable viewCommands(CParavelView& view, const ViewHosts& hosts);

}  // namespace page
