#pragma once

#include "command/CommandRouter.h"

#include <QString>

namespace frame {
class AddressHost;
class AddressTargets;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace address {

class AddressBar;
class TypedAddressList;

// The address room's commands: the alias, shortcut and 3721 switches, opening from the
// clipboard and the Open dialog, the alias, shortcut and quick-search editors, Clean
// Addresses, the tab menu's alias and shortcut, the focus into the box, Go and the function
// keys.
class AddressCommands {
public:
    struct Parts {
        AddressBar& bar;
        TypedAddressList& typed;
        frame::AddressHost& frame;
        frame::AddressTargets& pages;
        settings::SettingsStore& store;
        ui::Prompter& prompter;
    };

    explicit AddressCommands(Parts parts);

    const command::CommandTable& table() const { return commands_; }

    // "Input Alias" filled with a name and URL; on OK the alias is set at once.
    void addAlias(const QString& name, const QString& url);
    // "Set Shortcuts" with the URL in its edit; OK stores the keys.
    void addShortcut(const QString& url);

private:
    void assignAlias();
    void assignShortcut();
    void editQuickSearch();

    Parts parts_;
    command::CommandTable commands_;
};

}  // namespace address
