#pragma once

#include "command/CommandRouter.h"
#include "tools/SavePlan.h"
#include "tools/ToolPages.h"

#include <QMutex>
#include <QObject>
#include <QSet>

#include <memory>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace tools {

// Quick Save and Auto Save: the page goes into a file without more questions than the name,
// through the engine's page save; folders, names and the saved file's first line are made on
// a worker thread.
class PageSaver : public QObject {
    Q_OBJECT
public:
    PageSaver(ToolPages& pages, settings::SettingsStore& store, ui::Prompter& prompter, QObject* parent = nullptr);

    command::CommandTable& commands() { return commands_; }

    void quickSave();
    void autoSave(const std::optional<ToolPages::Page>& page);

signals:
    // A save is over; `path` the file, `written` whether it holds the page.
    void saved(const QString& path, bool written);

private:
    // Paths chosen for saves still under way: two saves never get the same name.
    struct Reserved {
        QMutex lock;
        QSet<QString> paths;
    };
    void askQuickSave(const ToolPages::Page& page, const QString& folder);
    void save(const ToolPages::Page& page, const SavePlan& plan);
    void finish(const ToolPages::Page& page, const SavePlan& plan, bool written);

    ToolPages& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    command::CommandTable commands_;
    std::shared_ptr<Reserved> reserved_ = std::make_shared<Reserved>();
};

}  // namespace tools
