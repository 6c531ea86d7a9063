#include "command/MenuTables.h"

#include "command/CommandIds.h"

namespace command::tables {

std::vector<KeyBinding> keyBindings()
{
    using namespace cmd;
    std::vector<KeyBinding> keys = {
        {NewWindowKey, {"Ctrl+N"}},
        // Keys that walk the tabs in tab order. They are the frame's own shortcuts, so the page
        // area never sees Ctrl+Tab and its own window switcher stays out of the way. Shift+Tab
        // comes as Backtab; the shortcut map matches it to Shift+Tab.
        {NextWindow, {"Ctrl+Tab", "Ctrl+PgDown"}},
        {PreviousWindow, {"Ctrl+Shift+Tab", "Ctrl+PgUp"}},
        {TabFirst, {"Alt+1"}},
        {TabFirst + 1, {"Alt+2"}},
        {TabFirst + 2, {"Alt+3"}},
        {TabFirst + 3, {"Alt+4"}},
        {TabFirst + 4, {"Alt+5"}},
        {TabFirst + 5, {"Alt+6"}},
        {TabFirst + 6, {"Alt+7"}},
        {TabFirst + 7, {"Alt+8"}},
        {LastTab, {"Alt+9"}},
        // Ctrl+= zooms in too: the key that carries '+' without Shift on many keyboards.
        {ZoomIn, {"Ctrl+="}},
        // Alt+D, like F6 without a shortcut of its own: the focus into the address box.
        {FocusAddress, {"Alt+D"}},
        {Open, {"Ctrl+L"}},
    };
    static const char* const fKeys[FunctionKeyCount] = {"F2", "F3", "F4", "F5", "F6", "F7",
                                                         "F8", "F9", "F10", "F11", "F12"};
    static const char* const ctrlFKeys[FunctionKeyCount] = {"Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5",
                                                            "Ctrl+F6", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9",
                                                            "Ctrl+F10", "Ctrl+F11", "Ctrl+F12"};
    for (int i = 0; i < FunctionKeyCount; ++i) {
        keys.push_back({FunctionKeyFirst + i, {fKeys[i]}});
        keys.push_back({CtrlFunctionKeyFirst + i, {ctrlFKeys[i]}});
    }
    return keys;
}

}  // namespace command::tables
