#pragma once

#include "command/CommandRouter.h"
#include "tools/ToolPages.h"

#include <QObject>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace tools {

// Auto Fill Forms: stores what was typed into the text fields of the active page (by the
// page's address, or as the general form) and types it in again. Fields are matched by
// name; password fields are never read, stored or filled.
class FormFiller : public QObject {
    Q_OBJECT
public:
    FormFiller(ToolPages& pages, settings::SettingsStore& store, ui::Prompter& prompter, QObject* parent = nullptr);

    command::CommandTable& commands() { return commands_; }

    void save(bool general);
    void fill();
    void clean();

    // The scripts run in the page's main frame: the text fields as [name, value] pairs, and
    // the filling of each text field from `values` (names lower-cased; a missing name
    // empties its field).
    static QString readScript();
    static QString fillScript(const QMap<QString, QString>& values);

signals:
    // A save or fill is over (for whoever waits on it).
    void saved(int fields);
    void filled();

private:
    ToolPages& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    command::CommandTable commands_;
};

}  // namespace tools
