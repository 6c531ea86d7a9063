#pragma once

#include <QString>

namespace settings {
struct Settings;
}

namespace explorer {

// The script that fills the list of searches of the search page (its element with id
// "searches", when it has one): the keyword search of bare words first, then the quick
// searches by name. Each entry's value is the address with "%s" where the words go. Names and
// addresses go into the script as string data.
QString searchListScript(const settings::Settings& values);

}  // namespace explorer
