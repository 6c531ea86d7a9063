#pragma once

#include "command/CommandRouter.h"
#include "favorites/FavoritePlaces.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

namespace frame {
class CMainFrame;
class PageWindowList;
}
namespace page {
class CParavelView;
}
namespace platform {
class Shell;
}
namespace settings {
class SettingsStore;
}
namespace ui {
class Prompter;
}

namespace favorites {

class FavoritesMenus;

// The frame's favorites: the Favorites menu and both bars (rebuilt at start and when a
// rebuild falls due), opening a favorite or a whole folder, and the add, organise, import
// and export commands. Whatever changes the favorites marks a rebuild as pending; the idle
// passes then bring message 0x1401.
class FavoritesCommands : public QObject {
    Q_OBJECT
public:
    FavoritesCommands(frame::CMainFrame& frame, frame::PageWindowList& pages, settings::SettingsStore& store,
                      ui::Prompter& prompter, platform::Shell& shell, FavoritePlaces& places);

    FavoritesMenus& menus() const { return *menus_; }
    FavoritePlaces& places() const { return places_; }
    settings::SettingsStore& store() const { return store_; }
    ui::Prompter& prompter() const { return prompter_; }
    QWidget* window() const;
    void rebuild();
    void markRebuildPending();

    // Favorite n of the menus: a link to a program starts it; anything else opens as a page,
    // in the active page window unless FavInNewWindow is on, Ctrl is held or there is none.
    void openFavorite(int n, bool ctrlHeld);
    // The same for a shortcut file of the favorites.
    void openShortcut(const QString& path, bool ctrlHeld);
    // Pages opened as "open all" opens them: the first at once in a new page window, the
    // rest through the pending-open list.
    void openPages(const QStringList& pages);
    // Every shortcut of the folder (with `mostOnly`, the most favorites): the first at once in
    // a new page window, the rest through the pending-open list; at most MaxWins.
    void openFolder(const QString& folder, bool mostOnly);
    void openStartFolder(bool mostOnly);

    // The Add dialog, filled in, over `folder`; the file is written only after OK.
    void addFavorite(const QString& url, const QString& title, const QString& folder);
    // A page's window.external.addFavorite(url, title): first the page's own question (one at
    // a time, over that page only, so that a page cannot flood the program with dialogs),
    // then on OK the Add dialog filled in. Addresses no favorite should hold (scripts, data)
    // are refused without a word.
    void addFavoriteFromPage(page::CParavelView& view, const QString& url, const QString& title, const QString& origin);
    void importFavorites();
    void exportFavorites();
    void organizeFavorites();
    // The menu of favorite n (a right click on it in a menu or on the Links bar): "Open in
    // New Window", and "&Add to Group" with the groups.
    void showFavoriteMenu(int n, QPoint at);
    QMenu* favoriteMenu() const { return favoriteMenu_; }
    // Fills an "&Add to Group" pop-up for the shortcut file at `path` (its name and URL go
    // to "URL in Group").
    void fillAddToGroup(QMenu* menu, const QString& path);

    // What the address tables offer a favorite: "Add Alias to the URL" asks "Input Alias"
    // with the favorite's name and URL, "Add Shortcut to the URL" "Set Shortcuts" with its
    // URL. Given by the room that owns those tables; empty until then.
    struct UrlTables {
        std::function<void(const QString& name, const QString& url)> addAlias;
        std::function<void(const QString& url)> addShortcut;
    };
    void setUrlTables(UrlTables tables) { urlTables_ = std::move(tables); }
    const UrlTables& urlTables() const { return urlTables_; }

signals:
    // The menus and bars were built anew: whatever else shows the favorites follows.
    void rebuilt();

private:
    void registerCommands();
    void activePage(QString* url, QString* title) const;

    frame::CMainFrame& frame_;
    frame::PageWindowList& pages_;
    settings::SettingsStore& store_;
    ui::Prompter& prompter_;
    platform::Shell& shell_;
    FavoritePlaces& places_;
    FavoritesMenus* menus_;
    QPointer<QMenu> favoriteMenu_;
    UrlTables urlTables_;
    command::CommandTable commands_;
};

}  // namespace favorites
