#pragma once

#include "frame/ToolPageAccess.h"

#include <QObject>

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}
namespace tools {
class FormFiller;
class LinksList;
class PageMailer;
class PageSaver;
class TextCollector;
}

namespace frame {

class CMainFrame;
class PageWindowList;

// The page tools of the frame: saving pages, the links list, the text collector, form
// filling and mail. Each registers its commands with the frame.
class ToolCommands : public QObject {
    Q_OBJECT
public:
    ToolCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store, ui::Prompter& prompter,
                 ToolPageAccess::BrowserFactory browsers);

    tools::PageSaver* saver() const { return saver_; }
    tools::ToolPages& pageAccess() { return access_; }
    tools::LinksList* linksList() const { return links_; }
    tools::TextCollector* collector() const { return collector_; }
    tools::FormFiller* forms() const { return forms_; }
    tools::PageMailer* mailer() const { return mailer_; }

private:
    ToolPageAccess access_;
    tools::PageSaver* saver_;
    tools::LinksList* links_;
    tools::TextCollector* collector_;
    tools::FormFiller* forms_;
    tools::PageMailer* mailer_;
};

}  // namespace frame
