#pragma once

#include "command/CommandRouter.h"
#include "filter/FilterSheet.h"
#include "filter/PageTargets.h"

#include <QObject>

class QWidget;

namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace filter {

class ContentFilter;
class ContentFilterSwitch;
class PopupGate;

// The filter commands: adding a page's address to the pop-up list, switching the list and
// the content filter, and the "Edit Filters(All Windows)" sheet. The content filter is put on
// the engine when start-up finishes and taken off when the frame closes (without an engine
// switch, as in tests on a scripted browser, only the lists change).
class FilterCommands : public QObject {
    Q_OBJECT
public:
    static const char* const kAddQuestion;  // "\r\nAre you really want to add this URL to Popup Filter?"

    FilterCommands(PageTargets& pages, PopupGate& popups, settings::SettingsStore& store, ui::Prompter& prompter,
                   ContentFilter& filter, ContentFilterSwitch* engine, QWidget* sheetParent);

    const command::CommandTable& commands() const { return commands_; }
    // The lists are read by the second load, at the end of start-up: both filters take them
    // from there, or a list on disk would only be in force after the filter sheet's OK.
    void startupFinished();
    void closingDown();

    void addToPopupList(const std::optional<PageTargets::Target>& page);
    void toggleContentFilter();

private:
    // What OK of the sheet does with its values.
    void applySheet(const FilterSheet::Values& values);
    void setContentFilter(bool on);

    PageTargets& pages_;
    PopupGate& popups_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    ContentFilter& filter_;
    ContentFilterSwitch* engine_;
    QWidget* sheetParent_;
    command::CommandTable commands_;
};

}  // namespace filter
