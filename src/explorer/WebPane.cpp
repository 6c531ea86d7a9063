/*
 * Hosts a browser page in a pane. The pane takes the browser as its child and reloads the address
 * at each refresh. It cancels navigations to web addresses and hands them on to openAddress, and
 * reports finished loads to loaded.
 */
#include "explorer/WebPane.h"

#include "page/CWebBrowser2.h"

#include <QTimer>
#include <QVBoxLayout>

namespace explorer {

WebPane::WebPane(page::CWebBrowser2* browser, std::function<QString()> address, QWidget* parent)
    : ExplorerPane(parent), browser_(browser), address_(std::move(address))
{
    // Reparenting makes the pane own the browser, so the browser goes when the pane is replaced
    // and deleted.
    browser_->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_->widget());

    connect(browser_, &page::CWebBrowser2::beforeNavigate, this, [this](const QString& url, bool, bool* cancel) {
        // Local and other non-web addresses load in the pane itself.
        if (!opensInPageWindow(url))
            return;
        *cancel = true;
        // Opened once the engine's question has been answered, not inside it.
        QTimer::singleShot(0, this, [this, url] {
            if (openAddress)
                openAddress(url);
        });
    });
    connect(browser_, &page::CWebBrowser2::documentComplete, this, [this](const QString& url) {
        if (loaded)
            loaded(*browser_, url);
    });
}

void WebPane::refresh()
{
    // address_ is called anew at each refresh, so the page follows the current resource folder.
    browser_->navigate(address_());
}

}  // namespace explorer
