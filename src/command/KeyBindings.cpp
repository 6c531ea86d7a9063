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
        {TabFirst, {"Ctrl+1"}},
        {TabFirst + 1, {"Ctrl+2"}},
        {TabFirst + 2, {"Ctrl+3"}},
        {TabFirst + 3, {"Ctrl+4"}},
        {TabFirst + 4, {"Ctrl+5"}},
        {TabFirst + 5, {"Ctrl+6"}},
        {TabFirst + 6, {"Ctrl+7"}},
        {TabFirst + 7, {"Ctrl+8"}},
        {LastTab, {"Ctrl+9"}},
        // Ctrl+= zooms in too: the key that carries '+' without Shift on many keyboards.
        {ZoomIn, {"Ctrl+="}},
        // Alt+D, like F6 without a shortcut of its own: the focus into the address box.
        {FocusAddress, {"Alt+D"}},
        {Open, {"Ctrl+L"}},
        // The newest closed page again, in front at its old place (Alt+Z keeps its own way).
        {ReopenClosedKey, {"Ctrl+Shift+T"}},
    };
    // The function keys, each with its own job for when no shortcut address is stored for it.
    struct FunctionKey {
        const char* key;
        const char* ctrlKey;  // the stored address in a new window
        int job;
    };
    static const FunctionKey functionKeys[FunctionKeyCount] = {
        {"F2", "Ctrl+F2", PreviousWindow},
        {"F3", "Ctrl+F3", NextWindow},
        {"F4", "Ctrl+F4", ToggleAddressList},
        {"F5", "Ctrl+F5", Refresh},
        {"F6", "Ctrl+F6", FocusAddress},
        {"F7", "Ctrl+F7", 0},
        {"F8", "Ctrl+F8", 0},
        {"F9", "Ctrl+F9", 0},
        {"F10", "Ctrl+F10", 0},
        {"F11", "Ctrl+F11", FullScreen},
        {"F12", "Ctrl+F12", 0},
    };
    for (int i = 0; i < FunctionKeyCount; ++i) {
        const FunctionKey& f = functionKeys[i];
        keys.push_back({FunctionKeyFirst + i, {f.key}, f.job});
        keys.push_back({CtrlFunctionKeyFirst + i, {f.ctrlKey}, f.job});
    }
    return keys;
}

}  // namespace command::tables
