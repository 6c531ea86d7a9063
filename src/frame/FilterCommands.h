#pragma once

#include "frame/CommandRouter.h"
#include "page/FilterSheet.h"

#include <QObject>

class QWebEngineProfile;

namespace page {
class ContentFilter;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace frame {

class CChildFrame;
class CMainFrame;
class PageWindowList;

// The filter commands of the frame: adding a window's address to the pop-up list, switching
// the list and the content filter, and the "Edit Filters(All Windows)" sheet. The content
// filter is put on the engine when start-up finishes and taken off when the frame closes.
class FilterCommands : public QObject {
    Q_OBJECT
public:
    static const char* const kAddQuestion;  // "\r\nAre you really want to add this URL to Popup Filter?"

    FilterCommands(CMainFrame& frame, PageWindowList& pages, settings::SettingsStore& store, ui::Prompter& prompter,
                   page::ContentFilter& filter, QWebEngineProfile* profile);

    void addToPopupList(CChildFrame* window);
    void toggleContentFilter();

private:
    // What OK of the sheet does with its values.
    void applySheet(const page::FilterSheet::Values& values);
    void setContentFilter(bool on);

    CMainFrame& frame_;
    PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    page::ContentFilter& filter_;
    QWebEngineProfile* profile_;
    CommandTable commands_;
};

}  // namespace frame
