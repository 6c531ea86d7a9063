#pragma once

#include <vector>

namespace command {

// One text encoding of the Encoding menu: its label (context "Menu") and the name the engine
// knows it by; the first row, with no name, leaves the choice to the engine.
struct EncodingDef {
    const char* label;
    const char* name;
};

// The rows in menu order; row i is command cmd::EncodingFirst + i.
const std::vector<EncodingDef>& encodingTable();

}  // namespace command
