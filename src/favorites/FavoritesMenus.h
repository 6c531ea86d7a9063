#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;

namespace favorites {

class FavoritePlaces;

// The Favorites menu, the Links bar and the Favorites bar, built from the favorites folder.
// Every shortcut gets favorite number n (command 4992 + n) in the order it is added; every
// folder whose menu gets the top items ("Add URL here...", "Open All Favorites", "Open Most
// Favorites") is folder k of the folder list (commands 25120 + k, 4096 + k, 4736 + k).
// Subfolders are filled the first time their menu opens, except those of the links folder,
// whose shortcuts are buttons of the Links bar at once.
class FavoritesMenus : public QObject {
    Q_OBJECT
public:
    struct Options {
        int menuSize = 26;
        bool singleMenu = false;
        bool displayOpenAll = true;
        bool displayAddFav = true;
        bool compactFavBar = false;
    };
    using Run = std::function<void(int id)>;

    static constexpr int kFavoriteFirst = 4992;
    static constexpr int kFavoriteLast = 24576;
    static constexpr int kOpenAllFirst = 4096;
    static constexpr int kOpenMostFirst = 4736;
    static constexpr int kAddHereFirst = 25120;
    static constexpr int kFolderLimit = 256;
    static constexpr int kFixedItems = 4;  // the Favorites menu's own items above the favorites

    FavoritesMenus(FavoritePlaces& places, QMenu* menu, QToolBar* linksBar, QToolBar* favoritesBar, Run run,
                   QObject* parent = nullptr);
    ~FavoritesMenus() override;

    // Empties the folder list and the favorite numbers and builds the menu and both bars anew.
    void rebuild(const Options& options);
    // The Favorites bar's buttons with their folder pictures, or compact without them, at
    // once (the rebuild that follows keeps it so).
    void setCompactFavoritesBar(bool compact);

    // The file of favorite n (empty when there is none).
    QString favoritePath(int n) const;
    int favoriteCount() const { return static_cast<int>(paths_.size()); }
    // Folder k of the folder list, ending in '/' (empty when there is none).
    QString folder(int k) const;
    int folderCount() const { return static_cast<int>(folders_.size()); }

    // The menu of a folder that has one in the tree (nullptr otherwise).
    QMenu* menuOf(const QString& folder) const;
    // Fills a folder's menu now, as its first opening does; nothing when it is filled.
    void ensureFilled(QMenu* menu);

signals:
    // A shortcut is highlighted in a menu: its URL, or the link's target, for the status bar.
    void highlighted(const QString& text);
    // Favorite n was right-clicked in a menu or on the Links bar, at `globalPos`: its own
    // little menu is due.
    void favoriteMenuRequested(int n, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void showPicture(QToolButton* button, bool shown);
    void watchHover(QMenu* menu);

    struct Counts {
        int shortcuts = 0;
        int most = 0;
    };
    enum class Bar { None, Favorites, Links };
    Counts fill(const QString& folder, QMenu* menu, Bar bar);
    QMenu* subfolderMenu(QMenu* parent, const QString& path, const QString& name, bool most);
    void addTopItems(QMenu* menu, const QString& folder, const Counts& counts);
    QAction* addShortcut(QMenu* menu, const QString& path, const QString& name, Bar bar, Counts& counts);
    void clearBar(QToolBar* bar);

    FavoritePlaces& places_;
    QPointer<QMenu> menu_;
    QPointer<QToolBar> linksBar_, favoritesBar_;
    Run run_;
    Options options_;
    QString linksFolder_;
    bool showHidden_ = false;
    std::vector<QString> paths_;
    std::vector<QString> folders_;
    std::vector<QPointer<QMenu>> menus_;  // the folder menus of this build, owned here
};

}  // namespace favorites
