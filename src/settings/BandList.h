#pragma once

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

namespace settings {

// The bands of the bar area: `band`N ids and `bandrc`N rectangles in section Settings, `band`N
// visibility in section Bands. The list ends at the first id 0.
std::vector<BandRecord> loadBands(const platform::PrivateProfile& ini);
// Writes the bands in order and one more `band`N = 0 that ends the list.
void saveBands(const std::vector<BandRecord>& bands, platform::PrivateProfile& ini);

}  // namespace settings
