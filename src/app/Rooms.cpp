/*
 * Builds the main frame and then every room on it in dependency order. The download list, page
 * window list and window commands come first, because the address bar, filters, favorites,
 * history, proxy, desktop and explorer take them by reference. Rooms are linked through callbacks,
 * such as the address bar's history completions and the favorites' alias and shortcut tables. With
 * no browser factory, one disk profile serves every page and the engine-only parts (downloads,
 * engine filter, profile stores, user-agent token) are built on it. With a factory, profile_ stays
 * null and those parts are skipped.
 */
#include "app/Rooms.h"

#include "address/AddressBar.h"
#include "chrome/BarBackground.h"
#include "chrome/MainToolBar.h"
#include "chrome/MonitorPanes.h"
#include "desktop/Cleaning.h"
#include "desktop/DesktopRoom.h"
#include "desktop/UtilityCommands.h"
#include "downloads/DownloadList.h"
#include "explorer/ExplorerRoom.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesCommands.h"
#include "filter/ContentFilter.h"
#include "filter/FilterCommands.h"
#include "frame/CMainFrame.h"
#include "frame/DownloadCommands.h"
#include "frame/PageControlCommands.h"
#include "frame/PageWindowList.h"
#include "frame/ToolCommands.h"
#include "frame/WindowCommands.h"
#include "groups/GroupCommands.h"
#include "history/HistoryRoom.h"
#include "history/HistoryStore.h"
#include "options/OptionsCommand.h"
#include "page/EngineContentFilter.h"
#include "page/EngineDownloads.h"
#include "page/EngineProfile.h"
#include "page/EngineProfileStores.h"
#include "page/EngineProxyRefresh.h"
#include "page/WebEngineBrowser.h"
#include "proxy/ProxyRoom.h"
#include "ui/Prompter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

namespace app {

Rooms::Rooms(Services s, BrowserFactory browsers) : browsers_(std::move(browsers))
{
    frame_ = std::make_unique<frame::CMainFrame>(frame::CMainFrame::Services{s.store, s.prompter, s.shell, s.handover});
    // Only a dialog prompter is parented to the frame; a prompter of any other type is used as
    // given.
    if (auto* dialogs = dynamic_cast<ui::DialogPrompter*>(&s.prompter))
        dialogs->setParent(frame_.get());
    if (!browsers_) {
        // One profile on disk for every page: cookies and cache last between runs.
        profile_ = page::newDiskProfile(frame_.get());
        // The factory reads profile_ each time it is called, so every browser it makes shares the
        // one profile.
        browsers_ = [this] { return new page::WebEngineBrowser(profile_); };
    }
    auto* downloadList = new downloads::DownloadList({}, frame_.get());
    new frame::DownloadCommands(*frame_, *downloadList, s.store, s.shell);
    // Engine downloads and their status-bar messages exist only with the built-in profile.
    if (profile_) {
        engineDownloads_ = new page::EngineDownloads(profile_, s.store, s.prompter, *downloadList, frame_.get());
        QObject::connect(engineDownloads_, &page::EngineDownloads::status, frame_.get(),
                         [this](const QString& text) { frame_->statusBar()->showMessage(text); });
    }
    pages_ = new frame::PageWindowList(*frame_, s.store, s.prompter, browsers_);
    auto* windowCommands = new frame::WindowCommands(*frame_, *pages_, s.store);
    new groups::GroupCommands(*frame_, *pages_, *windowCommands, s.store, s.prompter);
    auto* addressBar = new address::AddressBar(*frame_, *pages_, s.store, s.prompter, s.registry);
    contentFilter_ = std::make_unique<filter::ContentFilter>();
    // Without the built-in profile the filter commands get a null engine filter.
    auto* engineFilter = profile_ ? new page::EngineContentFilter(*contentFilter_, profile_, frame_.get()) : nullptr;
    auto* filters = new filter::FilterCommands(pages_->filterTargets(), pages_->popups(), s.store, s.prompter, *contentFilter_,
                                               engineFilter, frame_.get());
    frame_->addCommandTable(&filters->commands());
    QObject::connect(frame_.get(), &frame::CMainFrame::startupFinishedSignal, filters, &filter::FilterCommands::startupFinished);
    QObject::connect(frame_.get(), &frame::CMainFrame::closingDown, filters, &filter::FilterCommands::closingDown);
    new frame::PageControlCommands(*frame_, *pages_, s.store, s.prompter);
    new chrome::MonitorPanes(*frame_, s.store);
    auto* toolBar = new chrome::MainToolBar(*frame_, s.store, s.prompter);
    new chrome::BarBackground(*frame_, s.store);
    new options::OptionsCommand(*frame_, s.store, s.prompter);
    favoritePlaces_ = std::make_unique<favorites::FavoritePlaces>(
        s.favoritesDir.isEmpty() ? favorites::FavoritePlaces::defaultRoot() : s.favoritesDir, s.registry);
    favorites_ = new favorites::FavoritesCommands(*frame_, *pages_, s.store, s.prompter, s.shell, *favoritePlaces_);
    favorites_->setUrlTables({[addressBar](const QString& name, const QString& url) { addressBar->addAlias(name, url); },
                              [addressBar](const QString& url) { addressBar->addShortcut(url); }});
    pages_->support().setExternalHandler(
        QStringLiteral("addFavorite"),
        [this](page::CParavelView& view, const QStringList& arguments, const QString& origin) {
            // arguments.value() gives an empty string for a missing first or second argument, so a
            // call with fewer arguments still reaches addFavoriteFromPage.
            favorites_->addFavoriteFromPage(view, arguments.value(0), arguments.value(1), origin);
        });
    history_ = new history::HistoryRoom(*frame_, *pages_, s.store, s.prompter, *favorites_,
                                        s.historyFile.isEmpty() ? history::HistoryStore::defaultPath() : s.historyFile);
    // The address box completes visited pages too, after the typed addresses.
    addressBar->setHistorySource([history = QPointer<history::HistoryRoom>(history_)](const QString& text, int limit) {
        // The QPointer lets the completion callback return an empty list once the history room is
        // gone, instead of reaching a deleted object.
        return history ? history->store().completions(text, limit) : QStringList();
    });
    // profile_ is null here when a browser factory was passed.
    proxy::install(*frame_, *pages_, s.store, s.prompter, page::engineProxyRefresher(profile_), *addressBar);
    auto* toolCommands = new frame::ToolCommands(*frame_, *pages_, s.store, s.prompter, browsers_);
    if (profile_) {
        profileStores_ = std::make_unique<page::EngineProfileStores>(profile_);
        // Every request of the pages names the program and its version.
        page::addUserAgentToken(profile_, QStringLiteral("Paravel/") + QCoreApplication::applicationVersion());
    }
    desktop_ = new desktop::DesktopRoom(
        {*frame_, s.store, s.prompter, s.shell, toolCommands->pageAccess(), profileStores_.get()});
    desktop_->fillToolBar(*toolBar);
    explorer::install(*frame_, s.store, browsers_, {favorites_, history_});
    desktop_->cleaning().setHistoryClearing([history = QPointer<history::HistoryRoom>(history_)] {
        // Clearing from the desktop's cleaning goes through the same guarded pointer and does
        // nothing once the history room is gone.
        if (history)
            history->store().clearAll();
    });
}

Rooms::~Rooms()
{
    // pages_ belongs to the frame, so it is cleared rather than deleted.
    pages_ = nullptr;
    delete engineDownloads_;  // its pages go before the profile, which the frame owns
    // The frame goes here, before the members contentFilter_, favoritePlaces_ and profileStores_
    // are destroyed. The objects it holds that refer to them therefore go first.
    frame_.reset();
}

}  // namespace app
