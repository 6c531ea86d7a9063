#pragma once

#include "command/CommandRouter.h"

#include <QObject>

#include <functional>

namespace frame {
class CMainFrame;
}
namespace page {
class ProfileStores;
}
namespace ui {
class Prompter;
}

namespace desktop {

// Tools > Clean System: the engine profile's cookies and cache, the history (the history
// store, the links shown as visited, and the typed addresses with the address box's list,
// which would otherwise be written back at close), the typed addresses and the program's
// form data; Clean All asks first and does them all. Clean Addresses and Clean Form Data
// belong to the address bar and the form filler: this runs their commands.
class Cleaning : public QObject {
    Q_OBJECT
public:
    // `stores` may be null (pages shown without the engine).
    Cleaning(frame::CMainFrame& frame, ui::Prompter& prompter, page::ProfileStores* stores);

    // What clears the history store's visits.
    void setHistoryClearing(std::function<void()> clear) { clearHistoryStore_ = std::move(clear); }

    void cleanCookies();
    // The cache is cleared at a moment no page window is loading.
    void cleanCache();
    void cleanHistory();
    void cleanAll();

private:
    void clearCacheWhenIdle(int triesLeft);

    frame::CMainFrame& frame_;
    ui::Prompter& prompter_;
    page::ProfileStores* stores_;
    std::function<void()> clearHistoryStore_;
    command::CommandTable commands_;
};

}  // namespace desktop
