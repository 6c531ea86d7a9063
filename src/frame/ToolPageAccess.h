/*
 * Adapter that implements tools::ToolPages on top of the main frame and the page-window list. The
 * tools go through it instead of reaching the windows themselves.
 */
#pragma once

#include "tools/ToolPages.h"

#include <functional>

namespace frame {

class CChildFrame;
class CMainFrame;
class PageWindowList;

// The page windows as the page tools see them.
class ToolPageAccess : public tools::ToolPages {
public:
    using BrowserFactory = std::function<page::CWebBrowser2*()>;

    ToolPageAccess(CMainFrame& frame, PageWindowList& pages, BrowserFactory browsers);

    std::optional<Page> activePage() const override;
    std::optional<Page> menuTabPage() const override;
    // The window comes in as an untyped pointer, and only open windows it matches are marked.
    void markSaved(const void* window) override;
    void showStatus(const QString& text) override;
    void runCommand(int id) override;
    void openAddress(const QString& address) override;
    page::CWebBrowser2* newBrowser() override;
    QWidget* mainWindow() override;

private:
    std::optional<Page> pageOf(CChildFrame* window) const;

    CMainFrame& frame_;
    PageWindowList& pages_;
    // May be empty, in which case newBrowser returns nullptr.
    BrowserFactory browsers_;
};

}  // namespace frame
