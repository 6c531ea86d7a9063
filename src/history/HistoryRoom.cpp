/*
 * Ties the history store to the rest of the program. The constructor opens the store at `path`,
 * reports any note left by opening it, and feeds it every page a page window visited or retitled.
 * As the pane's HistoryActions it opens pages through the frame and passes favorites on.
 */
#include "history/HistoryRoom.h"

#include "favorites/FavoritesCommands.h"
#include "frame/CMainFrame.h"
#include "frame/PageWindowList.h"
#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"

namespace history {

HistoryRoom::HistoryRoom(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& settings,
                         ui::Prompter& prompter, favorites::FavoritesCommands& favorites, const QString& path)
    : QObject(&frame),
      frame_(frame),
      settings_(settings),
      prompter_(prompter),
      favorites_(favorites),
      store_(std::make_unique<HistoryStore>(path))
{
    // openingNote is optional and is reported only when opening produced one.
    if (const auto note = store_->openingNote())
        settings_.problems().tell(*note);
    connect(&pages, &frame::PageWindowList::pageVisited, this,
            [this](const QString& url, const QString& title) { store_->record(url, title); });
    connect(&pages, &frame::PageWindowList::pageRetitled, this,
            [this](const QString& url, const QString& title) { store_->retitle(url, title); });
}

HistoryRoom::~HistoryRoom() = default;

void HistoryRoom::openPage(const QString& url, bool ctrlHeld)
{
    frame::PageWindows* windows = frame_.pageWindows();
    // The page goes into the active page window only when one exists, the setting is off, Ctrl is
    // not held and loadInActive succeeds; if any of these fails, a page window is opened through
    // the frame instead.
    if (windows && windows->hasActive() && !settings_.values().hisInNewWindow && !ctrlHeld && windows->loadInActive(url))
        return;
    frame_.openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, url, nullptr, false});
}

void HistoryRoom::addToFavorites(const QString& url, const QString& title)
{
    favorites_.addFavorite(url, title, QString());
}

}  // namespace history
