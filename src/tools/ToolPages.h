#pragma once

#include "page/CWebBrowser2.h"

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace tools {

// The pages the page tools work on, as the page windows give them out, and the few things
// the tools ask of the frame.
class ToolPages {
public:
    struct Page {
        QPointer<page::CWebBrowser2> browser;  // null once the window is gone
        QString address;
        QString title;
        const void* window = nullptr;  // tells one page window from another
    };

    virtual ~ToolPages() = default;

    virtual std::optional<Page> activePage() const = 0;
    // The page of the tab the tab menu was opened on.
    virtual std::optional<Page> menuTabPage() const = 0;
    // Gives the page's tab the picture of a page saved (when its window is still open).
    virtual void markSaved(const void* window) = 0;
    virtual void showStatus(const QString& text) = 0;
    // Runs a command as its menu item would (on the active page for a page's command).
    virtual void runCommand(int id) = 0;
    // Opens an address in a page window, as a link of the active page would.
    virtual void openAddress(const QString& address) = 0;
    // A browser of its own for a tool window, and the window the tool windows belong to.
    virtual page::CWebBrowser2* newBrowser() = 0;
    virtual QWidget* mainWindow() = 0;
};

}  // namespace tools
