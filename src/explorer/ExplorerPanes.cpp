/*
 * Builds the pane factory as one lambda holding the PaneServices, which maps each Pane to a maker.
 * Search and Resource become WebPanes on local pages, and Search also fills its list of searches
 * after each local load. Folder becomes a FolderPane over the services' root, and Favorites and
 * History wrap the trees the services make. A missing service gives a plain empty pane instead of
 * null.
 */
#include "explorer/ExplorerPanes.h"

#include "explorer/FolderPane.h"
#include "explorer/ResourceFolder.h"
#include "explorer/SearchList.h"
#include "explorer/WebPane.h"
#include "page/CWebBrowser2.h"
#include "settings/SettingsStore.h"

#include <QUrl>
#include <QVBoxLayout>

namespace explorer {

namespace {

ExplorerPane* webPane(const PaneServices& s, const QString& fileName, QWidget* parent)
{
    page::CWebBrowser2* browser = s.browsers ? s.browsers() : nullptr;
    // With no browser service, or no page from it, the pane stays empty.
    if (!browser)
        return new ExplorerPane(parent);
    settings::SettingsStore* store = &s.store;
    // The address is worked out at each refresh, so it follows the current resource folder.
    auto* pane = new WebPane(browser, [store, fileName] { return resourcePage(resourceFolder(*store, fileName), fileName); }, parent);
    // Web addresses the page leads to go to the active page window; a new window is never forced.
    pane->openAddress = [open = s.open](const QString& address) { open(address, false); };
    return pane;
}

ExplorerPane* searchPane(const PaneServices& s, QWidget* parent)
{
    ExplorerPane* pane = webPane(s, QStringLiteral("search.htm"), parent);
    // The cast fails when webPane fell back to the empty pane, and then there is no page to fill.
    if (auto* web = qobject_cast<WebPane*>(pane)) {
        settings::SettingsStore* store = &s.store;
        web->loaded = [store](page::CWebBrowser2& browser, const QString& url) {
            // Only local loads are the program's search page; the script uses the settings as they
            // are at that load.
            if (QUrl(url).isLocalFile())
                browser.runScript(searchListScript(store->values()), {});
        };
    }
    return pane;
}

ExplorerPane* folderPane(const PaneServices& s, QWidget* parent)
{
    settings::SettingsStore* store = &s.store;
    return new FolderPane(
        s.folderRoot,
        [store, open = s.open](const QString& path) {
            // Files open as file: addresses, in a new window when FileInNewWindow is set.
            open(QUrl::fromLocalFile(path).toString(), store->values().fileInNewWindow);
        },
        parent);
}

// A tree of another room in a pane of the bar; it fills itself when it is made.
ExplorerPane* hostedPane(const std::function<QWidget*(QWidget*)>& make, QWidget* parent)
{
    auto* pane = new ExplorerPane(parent);
    // No maker means the room was left out.
    if (!make)
        return pane;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(make(pane));
    return pane;
}

}  // namespace

PaneFactory paneFactory(PaneServices services)
{
    return [s = std::move(services)](Pane pane, QWidget* parent) -> ExplorerPane* {
        switch (pane) {
        case Pane::Search: return searchPane(s, parent);
        case Pane::Resource: return webPane(s, QStringLiteral("resource.htm"), parent);
        case Pane::Folder: return folderPane(s, parent);
        case Pane::Favorites: return hostedPane(s.favoritesTree, parent);
        case Pane::History: return hostedPane(s.historyTree, parent);
        }
        // Reached only for a value outside the enum.
        return new ExplorerPane(parent);
    };
}

}  // namespace explorer
