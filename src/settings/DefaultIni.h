#pragma once

#include <string>

namespace settings {

// The text a missing Paravel.ini is created with (lines ended with CR LF): the default band
// layout, band visibility and tool bar. Its `bandrc` values are in byte-block letters, not in
// the struct form, so the bands start without stored rectangles.
const std::string& defaultIniText();

}  // namespace settings
