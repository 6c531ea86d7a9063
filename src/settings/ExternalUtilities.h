#pragma once

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

namespace settings {

// Section ExUtils: `name`N, `cmds`N, `sta`N, `cls`N with N from 1, up to the first empty name.
// A command is written inside one pair of double quotes, which the reader removes: the command
// comes back as it was, its own quotes included, and the quoting does not grow from run to run.
std::vector<ExternalUtility> loadUtilities(const platform::PrivateProfile& ini);
// Writes every utility's four keys, numbered in list order, and clears the group after the
// last so that a shorter list does not read back the old tail.
void saveUtilities(const std::vector<ExternalUtility>& utilities, platform::PrivateProfile& ini);

}  // namespace settings
