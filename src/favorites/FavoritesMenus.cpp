/*
 * Builds the Favorites menu, its folder sub-menus and the Links and Favorites bars from the
 * favorites folder. `rebuild()` drops the previous build and fills the favorites folder. Each
 * subfolder becomes a sub-menu: those under the links folder are filled at once, the others on
 * first show through `ensureFilled`. Each shortcut takes the next index in `paths_`, and command
 * ids and `favoriteMenuRequested` carry that index. A folder gets its own top items only once it
 * holds a number in `folders_`. Left clicks reach the run callback as command ids; right clicks on
 * a favorite emit `favoriteMenuRequested` instead.
 */
#include "favorites/FavoritesMenus.h"

#include "command/CommandIds.h"
#include "favorites/FavoriteIcons.h"
#include "favorites/FavoritePlaces.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FolderListing.h"
#include "favorites/Shortcut.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QToolBar>
#include <QToolButton>

namespace favorites {

namespace {

// Dynamic properties on menus and actions: the folder a menu shows (ending in '/'), whether it has
// been filled, and a favorite's index into `paths_`.
const char* const kFolderProperty = "favoritesFolder";
const char* const kFilledProperty = "favoritesFilled";
const char* const kFavoriteProperty = "favoriteNumber";

// With SingleMenu a menu taller than the screen scrolls instead of breaking into columns.
class ScrollingMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override
    {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// One for the program's life: menus keep a pointer to their style.
QStyle* scrollingStyle()
{
    // Made on first use and parented to the application, so it outlives every menu that may point
    // to it.
    static QStyle* style = [] {
        auto* s = new ScrollingMenuStyle;
        s->setParent(QCoreApplication::instance());
        return s;
    }();
    return style;
}

}  // namespace

FavoritesMenus::FavoritesMenus(FavoritePlaces& places, QMenu* menu, QToolBar* linksBar, QToolBar* favoritesBar, Run run,
                               QObject* parent)
    : QObject(parent), places_(places), menu_(menu), linksBar_(linksBar), favoritesBar_(favoritesBar), run_(std::move(run))
{
}

FavoritesMenus::~FavoritesMenus()
{
    // Sub-menus are children of the Favorites menu, not of this object, so they are deleted here.
    // The QPointer skips those already gone.
    for (const QPointer<QMenu>& m : menus_)
        delete m.data();
}

void FavoritesMenus::watchHover(QMenu* menu)
{
    menu->installEventFilter(this);
    connect(menu, &QMenu::hovered, this, [this](QAction* a) {
        // Only actions with a status tip are reported, such as shortcut items.
        if (!a->statusTip().isEmpty())
            emit highlighted(a->statusTip());
    });
}

bool FavoritesMenus::eventFilter(QObject* watched, QEvent* event)
{
    // A right click on a favorite asks for its menu instead of opening it.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    // Only a right-button release over an action that carries a favorite number is taken. Every
    // other event passes through, including those on folders and fixed items.
    QAction* a = e->button() == Qt::RightButton ? menu->actionAt(e->position().toPoint()) : nullptr;
    const QVariant n = a ? a->property(kFavoriteProperty) : QVariant();
    if (!n.isValid())
        return QObject::eventFilter(watched, event);
    emit favoriteMenuRequested(n.toInt(), e->globalPosition().toPoint());
    // Returning true swallows the release, so the favorite does not also open.
    return true;
}

QString FavoritesMenus::favoritePath(int n) const
{
    // An index outside the current list gives an empty string, which callers treat as nothing to
    // do.
    return n >= 0 && n < favoriteCount() ? paths_[static_cast<size_t>(n)] : QString();
}

QString FavoritesMenus::folder(int k) const
{
    return k >= 0 && k < folderCount() ? folders_[static_cast<size_t>(k)] : QString();
}

QMenu* FavoritesMenus::menuOf(const QString& folder) const
{
    const QString wanted = withSlash(folder);
    // Compares the slash-ended form, since the stored folder properties end in '/'.
    if (menu_ && menu_->property(kFolderProperty).toString() == wanted)
        return menu_;
    for (QMenu* m : menus_) {
        if (m && m->property(kFolderProperty).toString() == wanted)
            return m;
    }
    return nullptr;
}

void FavoritesMenus::clearBar(QToolBar* bar)
{
    if (!bar)
        return;
    const QList<QAction*> actions = bar->actions();
    for (QAction* a : actions) {
        bar->removeAction(a);
        // Each action is removed from the bar at once and deleted later.
        a->deleteLater();
    }
}

void FavoritesMenus::rebuild(const Options& options)
{
    // Clearing both lists restarts favorite and folder numbers at 0, so an id from an earlier
    // build now names an item of the new one.
    options_ = options;
    paths_.clear();
    folders_.clear();
    clearBar(linksBar_);
    clearBar(favoritesBar_);
    for (const QPointer<QMenu>& m : menus_) {
        if (m)
            m->deleteLater();
    }
    menus_.clear();
    if (!menu_)
        return;
    // The folder property is unset only before the first rebuild, so hover watching is installed
    // on the main menu just once.
    if (!menu_->property(kFolderProperty).isValid())
        watchHover(menu_);
    const QList<QAction*> items = menu_->actions();
    // The first `kFixedItems` actions belong to the menu itself and stay. The rest came from the
    // previous build, and only those owned by this object are deleted.
    for (int i = kFixedItems; i < items.size(); ++i) {
        menu_->removeAction(items[i]);
        if (items[i]->parent() == this)
            items[i]->deleteLater();
    }
    linksFolder_ = places_.linksFolder();
    showHidden_ = places_.showHidden();
    const QString root = places_.root();
    menu_->setProperty(kFolderProperty, root);
    // SingleMenu applies the scrolling style. Otherwise only the scrolling style is removed, and
    // any other style stays.
    if (options.singleMenu)
        menu_->setStyle(scrollingStyle());
    else if (menu_->style() == scrollingStyle())
        menu_->setStyle(nullptr);
    // The favorites folder always takes folder number 0.
    folders_.push_back(root);
    const Counts counts = fill(root, menu_, Bar::Favorites);
    addTopItems(menu_, root, counts);
    // A links folder that the walk did not meet (hidden, or elsewhere) still gives its bar.
    if (linksBar_ && linksBar_->actions().isEmpty() && !menuOf(linksFolder_)) {
        // This menu is never shown anywhere; it exists only to fill the Links bar. It is kept in
        // `menus_` so the next rebuild or the destructor deletes it.
        QMenu* off = new QMenu(menu_);
        off->setProperty(kFolderProperty, linksFolder_);
        menus_.push_back(off);
        fill(linksFolder_, off, Bar::Links);
        off->setProperty(kFilledProperty, true);
    }
}

void FavoritesMenus::ensureFilled(QMenu* menu)
{
    if (!menu || menu->property(kFilledProperty).toBool())
        return;
    menu->setProperty(kFilledProperty, true);
    menu->clear();  // the placeholder
    const QString folder = menu->property(kFolderProperty).toString();
    const bool inLinks = folder.startsWith(linksFolder_);
    // Folders past the limit get no number, so `addTopItems` gives them no top items.
    if (static_cast<int>(folders_.size()) < kFolderLimit)
        folders_.push_back(folder);
    // Only the links folder itself is filled with Bar::Links; its subfolders get Bar::None.
    const Counts counts = fill(folder, menu, inLinks && folder == linksFolder_ ? Bar::Links : Bar::None);
    addTopItems(menu, folder, counts);
}

void FavoritesMenus::addTopItems(QMenu* menu, const QString& folder, const Counts& counts)
{
    // The folder's number: its place in the folder list (its commands need one below 256).
    int k = -1;
    for (size_t i = 0; i < folders_.size(); ++i) {
        if (folders_[i] == folder)
            k = static_cast<int>(i);
    }
    if (k < 0 || k >= kFolderLimit)
        return;
    const QList<QAction*> existing = menu->actions();
    // The top items go before the first built item: after the fixed items in the main menu, at the
    // top of a sub-menu. `value()` gives null when there is no such item, and `insertActions` then
    // appends.
    QAction* before = menu == menu_ ? existing.value(kFixedItems) : existing.value(0);
    QList<QAction*> top;
    auto item = [&](const char* text, int id) {
        QAction* a = new QAction(favText(text), this);
        connect(a, &QAction::triggered, this, [this, id] { run_(id); });
        top << a;
    };
    if (options_.displayAddFav)
        item(kAddUrlHere, kAddHereFirst + k);
    // Open All needs at least one shortcut directly in the folder, and Open Most needs at least
    // one of them marked most.
    if (options_.displayOpenAll && counts.shortcuts > 0)
        item(kOpenAll, kOpenAllFirst + k);
    if (options_.displayOpenAll && counts.most > 0)
        item(kOpenMost, kOpenMostFirst + k);
    if (top.isEmpty())
        return;
    QAction* sep = new QAction(this);
    sep->setSeparator(true);
    top << sep;
    menu->insertActions(before, top);
}

QAction* FavoritesMenus::addShortcut(QMenu* menu, const QString& path, const QString& name, Bar bar, Counts& counts)
{
    // n is the number of shortcuts met since the last rebuild; menus filled later continue the
    // count.
    const int n = static_cast<int>(paths_.size());
    paths_.push_back(path);
    const Shortcut s = readShortcut(path);
    const FavoriteIcons& icons = FavoriteIcons::get();
    const QString text = menuEscaped(itemText(name, true, options_.menuSize));
    QAction* a = new QAction(s.most ? icons.mostLink : icons.link, text, this);
    // The status bar shows the URL (or, for a link, the target) while the item is highlighted.
    a->setStatusTip(s.url.isEmpty() ? path : s.url);
    a->setProperty(kFavoriteProperty, n);
    a->setToolTip(s.url.isEmpty() ? path : s.url);
    ++counts.shortcuts;
    if (s.most)
        ++counts.most;
    const int id = kFavoriteFirst + n;
    // Shortcuts numbered past `kFavoriteLast` are still listed, but no trigger is connected for
    // them.
    if (id <= kFavoriteLast)
        connect(a, &QAction::triggered, this, [this, id] { run_(id); });
    menu->addAction(a);
    if (bar == Bar::Links && linksBar_) {
        // The same QAction sits both in the menu and on the Links bar.
        linksBar_->addAction(a);
        // A right click on the button asks for the favorite's own menu, as in a menu.
        if (QWidget* button = linksBar_->widgetForAction(a)) {
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(button, &QWidget::customContextMenuRequested, this,
                    [this, button, n](QPoint pos) { emit favoriteMenuRequested(n, button->mapToGlobal(pos)); });
        }
    }
    return a;
}

QMenu* FavoritesMenus::subfolderMenu(QMenu* parent, const QString& path, const QString& name, bool most)
{
    // A child of the Favorites menu (still a pop-up of its own), gone with it.
    auto* sub = new QMenu(menuEscaped(itemText(name, false, options_.menuSize)), menu_);
    watchHover(sub);
    sub->setIcon(most ? FavoriteIcons::get().mostFolder : FavoriteIcons::get().folder);
    sub->setProperty(kFolderProperty, path);
    sub->setToolTipsVisible(false);
    if (options_.singleMenu)
        sub->setStyle(scrollingStyle());
    menus_.push_back(sub);
    parent->addMenu(sub);
    return sub;
}

FavoritesMenus::Counts FavoritesMenus::fill(const QString& folder, QMenu* menu, Bar bar)
{
    const QString base = withSlash(folder);
    // Whichever way the links folder is reached, its fill uses Bar::Links and clears the bar
    // first, so the bar holds only this fill's items.
    if (base == linksFolder_) {
        bar = Bar::Links;
        clearBar(linksBar_);
    }
    Counts counts;
    const auto entries = listFolder(base, readMenuOrder(places_.orderRecord(base)), showHidden_);
    for (const FavoriteEntry& e : entries) {
        if (!e.folder) {
            addShortcut(menu, e.path, e.name, bar, counts);
            continue;
        }
        const bool most = isMostFavoriteFolder(e.path);
        QMenu* sub = subfolderMenu(menu, e.path, e.name, most);
        const bool links = e.path.startsWith(linksFolder_);
        if (links) {
            // `ensureFilled` calls `fill` again, so the whole links subtree is filled at once.
            ensureFilled(sub);  // the links folder and all below it: at once, for the bar
        } else {
            QAction* placeholder = sub->addAction(favText(kEmptyFolder));
            placeholder->setEnabled(false);
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { ensureFilled(sub); });
        }
        // Only the favorites folder's fill passes Bar::Favorites, so every direct subfolder of it
        // gets a Favorites bar button. Subfolders of the links folder get Links bar buttons. No
        // other fill makes buttons.
        QToolBar* target = bar == Bar::Favorites ? favoritesBar_.data()
                           : bar == Bar::Links && e.path != linksFolder_ ? linksBar_.data()
                                                                         : nullptr;
        if (target) {
            auto* button = new QToolButton;
            button->setText(sub->title());
            button->setPopupMode(QToolButton::InstantPopup);
            button->setMenu(sub);
            // The picture is dropped only on the Favorites bar in compact mode.
            showPicture(button, !(bar == Bar::Favorites && options_.compactFavBar));
            // The Favorites bar and the Links bar give their buttons different command values.
            button->setProperty("command", bar == Bar::Favorites ? 32847 : 32868);
            target->addWidget(button);
        }
    }
    // Marked filled here as well, so a menu filled by `rebuild()` is not filled again by
    // `ensureFilled`.
    menu->setProperty(kFilledProperty, true);
    return counts;
}

void FavoritesMenus::showPicture(QToolButton* button, bool shown)
{
    // The picture is the folder icon of the button's sub-menu.
    button->setIcon(shown ? button->menu()->icon() : QIcon());
    button->setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
}

void FavoritesMenus::setCompactFavoritesBar(bool compact)
{
    options_.compactFavBar = compact;
    if (!favoritesBar_)
        return;
    for (QAction* a : favoritesBar_->actions()) {
        // Only buttons with a menu, the folder buttons, are changed.
        if (auto* button = qobject_cast<QToolButton*>(favoritesBar_->widgetForAction(a)); button && button->menu())
            showPicture(button, !compact);
    }
}

}  // namespace favorites
