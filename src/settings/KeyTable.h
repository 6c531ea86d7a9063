#pragma once

#include "settings/Settings.h"

#include <variant>
#include <vector>

namespace settings {

// When a key is read.
enum class Stage {
    Load,    // with everything else, before the main frame is made
    Second,  // when the main frame has finished starting
};

// Who writes a key back.
enum class Writer {
    SaveAll,  // every full save
    SaveAllAsZero,  // every full save, always as 0
    Close,    // the save at close only
    Options,  // applying the options dialog
    Other,    // its own Part, at its own time
    Never,    // the program never writes it
};

enum class Kind {
    Flag,  // 0 or 1; any non-zero value counts as set
    Int,
    Text,
    Path,  // normalised after reading: "./" is the program folder, a trailing "/" is added
};

using Member = std::variant<bool Settings::*, int Settings::*, QString Settings::*>;

// One key of Paravel.ini: where it lives, its type and default, and the member that holds it.
struct KeyDef {
    const char* section;
    const char* key;
    Kind kind;
    Member member;
    int intDefault;
    const char* textDefault;  // for Text; for Path empty means "computed" (see pathDefault)
    Stage stage;
    Writer writer;
};

// Every plain key, in the order they are loaded. Lists and records have readers of their own.
const std::vector<KeyDef>& keyTable();

// The row of a key of section Settings (or of another section when given), or nullptr.
const KeyDef* findKey(const char* key, const char* section = "Settings");
// The row that holds `member`; a member with no row is a fault of the caller (std::logic_error).
const KeyDef& keyOf(Member member);

}  // namespace settings
