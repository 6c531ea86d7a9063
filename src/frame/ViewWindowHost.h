#pragma once

#include "page/WindowHost.h"

namespace settings {
class SettingsStore;
}

namespace frame {

class CMainFrame;
class PageWindowList;
class TabStrip;
class WindowActivation;

// What the page views ask of the other page windows (find one, open one, show or close one),
// answered from the page-window list, its tab strip and the activation.
class ViewWindowHost : public page::WindowHost {
public:
    ViewWindowHost(PageWindowList& pages, CMainFrame& frame, settings::SettingsStore& store, TabStrip& tabs,
                   WindowActivation& activation);

    int tabShowing(const QString& url, const page::CParavelView* except) const override;
    void activateTab(int index) override;
    void activate(page::CParavelView* view) override;
    page::CParavelView* openFor(page::CParavelView* source) override;
    void addTabFor(page::CParavelView* view) override;
    void closeWindow(page::CParavelView* view) override;
    int windowCount() const override;
    void postCommand(int id) override;

private:
    PageWindowList& pages_;
    CMainFrame& frame_;
    settings::SettingsStore& store_;
    TabStrip& tabs_;
    WindowActivation& activation_;
};

}  // namespace frame
