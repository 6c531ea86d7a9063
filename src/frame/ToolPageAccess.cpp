/*
 * Lets the page tools see the frame's page windows as tools::ToolPages: the active page, the page
 * of the right-clicked tab, status text, commands, opening an address and new browsers.
 */
#include "frame/ToolPageAccess.h"

#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowList.h"
#include "page/CParavelView.h"

#include <QStatusBar>

namespace frame {

ToolPageAccess::ToolPageAccess(CMainFrame& frame, PageWindowList& pages, BrowserFactory browsers)
    : frame_(frame), pages_(pages), browsers_(std::move(browsers))
{
}

std::optional<tools::ToolPages::Page> ToolPageAccess::pageOf(CChildFrame* window) const
{
    // A missing window, or a window without a view, gives no page. A page carries the browser, the
    // address, the title and the window itself.
    if (!window || !window->view())
        return std::nullopt;
    return Page{window->view()->browser(), PageWindowList::addressOf(window), window->pageTitle(), window};
}

std::optional<tools::ToolPages::Page> ToolPageAccess::activePage() const
{
    return pageOf(pages_.activeWindow());
}

std::optional<tools::ToolPages::Page> ToolPageAccess::menuTabPage() const
{
    // The tab the menu was opened for, not necessarily the current one.
    return pageOf(pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab()));
}

void ToolPageAccess::markSaved(const void* window)
{
    // Only a window that is still open: the pointer may name one that closed meanwhile.
    for (CChildFrame* open : pages_.windowsInTabOrder()) {
        // Only a pointer that matches an open window gets the tab image 7.
        if (open == window)
            pages_.tabs().setTabImage(open, 7);
    }
}

void ToolPageAccess::showStatus(const QString& text)
{
    frame_.statusBar()->showMessage(text);
}

void ToolPageAccess::runCommand(int id)
{
    frame_.runCommand(id);
}

void ToolPageAccess::openAddress(const QString& address)
{
    OpenRequest request;
    // The address opens in a fresh page window that navigates to it and comes to the front.
    request.mode = OpenRequest::FreshAndNavigate;
    request.address = address;
    request.activate = true;
    frame_.openPageWindow(request);
}

page::CWebBrowser2* ToolPageAccess::newBrowser()
{
    // Without a factory there is no new browser; the caller gets nullptr.
    return browsers_ ? browsers_() : nullptr;
}

QWidget* ToolPageAccess::mainWindow()
{
    return &frame_;
}

}  // namespace frame
