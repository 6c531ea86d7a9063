#pragma once

#include "command/ToolButtonTable.h"

#include <QSize>

namespace chrome {

// `TextLabel`: which buttons carry their label.
enum class TextMode { None = 0, All = 1, SelectiveRight = 2 };

inline TextMode textMode(int stored)
{
    return stored == 1 ? TextMode::All : stored == 2 ? TextMode::SelectiveRight : TextMode::None;
}

// Whether the button shows its label: every one with labels on, only those marked "text on
// right" in the selective mode, none otherwise.
inline bool showsLabel(const command::ToolButtonDef& def, TextMode mode)
{
    return def.command != 0 && (mode == TextMode::All || (mode == TextMode::SelectiveRight && def.textOnRight));
}

// The fixed button size without labels: 24 x 22 for large pictures, 20 x 18 for small ones.
inline QSize fixedButtonSize(bool small)
{
    return small ? QSize(20, 18) : QSize(24, 22);
}

}  // namespace chrome
