#pragma once

#include "explorer/ExplorerPane.h"

namespace page {
class CWebBrowser2;
}

namespace explorer {

// A pane that shows a page of the program's own (the Search and Resource panes). Pages of
// the web that it leads to open in a page window; it opens no windows of its own.
class WebPane : public ExplorerPane {
    Q_OBJECT
public:
    // Takes `browser`; `address` gives the page to show at each refresh.
    WebPane(page::CWebBrowser2* browser, std::function<QString()> address, QWidget* parent);

    void refresh() override;
    page::CWebBrowser2* browser() const { return browser_; }

    // Where the addresses of the web go that the page leads to.
    std::function<void(const QString& address)> openAddress;
    // Runs each time a document of the pane has loaded.
    std::function<void(page::CWebBrowser2& browser, const QString& url)> loaded;

private:
    page::CWebBrowser2* browser_;
    std::function<QString()> address_;
};

}  // namespace explorer
