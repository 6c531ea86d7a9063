#pragma once

#include "command/CommandRouter.h"

#include <functional>

class QComboBox;
class QObject;
class QWidget;

namespace frame {

// What the address bar needs of the main frame: the address box of its bars, the frame's
// commands, a parent for its dialogs and the moment the frame closes.
class AddressHost {
public:
    virtual ~AddressHost() = default;

    virtual QComboBox* addressBox() const = 0;
    // The focus into the address box with its text selected, ready to be typed over.
    virtual void focusAddressBox() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual bool runCommand(int id) = 0;
    // Registers a table of commands; a second handler for an id is refused.
    virtual bool addCommandTable(const command::CommandTable* table) = 0;
    // `save` runs when the close sequence goes ahead, before the settings are saved.
    virtual void whenClosing(QObject* context, std::function<void()> save) = 0;
};

}  // namespace frame
