#pragma once

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

namespace settings {

// The two built-in download tools followed by the `DT`N / `PID`N pairs of section
// DownloadTool, N from 1, up to the first empty id. The program never writes these pairs.
std::vector<DownloadTool> loadDownloadTools(const platform::PrivateProfile& ini);

// The chosen tool's name when it is in the list, else empty (none).
QString validDownloadTool(const QString& chosen, const std::vector<DownloadTool>& tools);

}  // namespace settings
