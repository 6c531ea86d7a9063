/*
 * Builds the five page tools on one shared ToolPageAccess, parents them to this object, and adds
 * each tool's command table to the frame.
 */
#include "frame/ToolCommands.h"

#include "frame/CMainFrame.h"
#include "tools/FormFiller.h"
#include "tools/LinksList.h"
#include "tools/PageMailer.h"
#include "tools/PageSaver.h"
#include "tools/TextCollector.h"

namespace frame {

ToolCommands::ToolCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store,
                           ui::Prompter& prompter, ToolPageAccess::BrowserFactory browsers)
    : QObject(&frame), access_(frame, pages, std::move(browsers)),
      saver_(new tools::PageSaver(access_, store, prompter, this)),
      links_(new tools::LinksList(access_, store, this)),
      collector_(new tools::TextCollector(&frame, store, this)),
      forms_(new tools::FormFiller(access_, store, prompter, this)),
      mailer_(new tools::PageMailer(access_, prompter, {}, this))
{
    frame.addCommandTable(&saver_->commands());
    frame.addCommandTable(&links_->commands());
    frame.addCommandTable(&collector_->commands());
    frame.addCommandTable(&forms_->commands());
    frame.addCommandTable(&mailer_->commands());
    // When the frame is closing down, the text collector is told through its own slot.
    connect(&frame, &CMainFrame::closingDown, collector_, &tools::TextCollector::closingDown);
}

}  // namespace frame
