#pragma once

#include "settings/KeyTable.h"

#include <vector>

namespace options {

// The six pages of the options sheet, in their order.
enum class Page { General, Window, Tab, Download, Save, Others };
inline constexpr int kPageCount = 6;

enum class Control {
    Check,         // a flag
    InverseCheck,  // a flag shown the other way round ("Allow Scripts" for NoScript)
    Number,        // an integer edit
    Text,          // a text edit; a folder of the key table is shown in its stored form
    Radio,         // an integer: the button chosen, from 0
    List,          // an integer: the item chosen, from 0
};

// One plain control of the sheet, bound to the setting it edits. Texts are marked for
// translation in context "Options".
struct OptionRow {
    Page page;
    Control control;
    const char* label;
    settings::Member member;
    std::vector<const char*> choices = {};  // the radio buttons or list items, in order
    const char* group = nullptr;           // the box the control sits in, if any
};

// Every plain control, page by page, in the order they show.
const std::vector<OptionRow>& optionRows();
const char* pageTitle(Page page);

}  // namespace options
