#pragma once

#include "platform/PrivateProfile.h"
#include "settings/Settings.h"

#include <vector>

namespace settings {

// A record of Paravel.ini that is more than one key of the key table: its section, and how it
// is read into the settings and written from them, in one definition so that both sides name
// the same keys.
struct RecordDef {
    const char* section;
    void (*read)(Settings& values, const platform::PrivateProfile& ini);
    void (*write)(const Settings& values, platform::PrivateProfile& ini);
};

// The records every load reads and every full save writes, in the order they are written:
// BModes (the user's browse mode), WinButtons (W0 .. W5) and Shortcuts (F2 .. F12).
const std::vector<RecordDef>& recordTable();

// Section ToolBar: `B`0, `B`1, … the tool bar's buttons as indexes into the button table.
namespace toolBarRecord {
inline constexpr const char* kSection = "ToolBar";
inline constexpr int kAbsent = -5;
// B0, B1, … up to the first negative value (that one included).
std::vector<int> read(const platform::PrivateProfile& ini);
int readButton(const platform::PrivateProfile& ini, int n);
void writeButton(platform::PrivateProfile& ini, int n, int index);
}  // namespace toolBarRecord

// Key `lastvisit` of section Settings: the open pages, each address followed by a line feed,
// then a NUL, as a byte block.
namespace lastVisitRecord {
inline constexpr const char* kSection = "Settings";
inline constexpr const char* kKey = "lastvisit";
QStringList read(const platform::PrivateProfile& ini);
void write(platform::PrivateProfile& ini, const QStringList& addresses);
}  // namespace lastVisitRecord

}  // namespace settings
