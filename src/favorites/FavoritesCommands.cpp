/*
 * Connects the favorites to the main frame. The constructor makes the favorites folder, builds the
 * menus and both bars through FavoritesMenus, registers the command handlers and builds once. A
 * menu item sends its command id back through `frame_.runCommand`, and the id ranges registered
 * here turn it into a favorite index or a folder number. A change to the favorites only sets the
 * frame's rebuild state through `markRebuildPending()`. The actual rebuild runs on
 * `favoritesRebuildDue`, or at once when the Favorites menu opens with a rebuild still waiting.
 */
#include "favorites/FavoritesCommands.h"

#include "command/CommandIds.h"
#include "favorites/AddFavoriteDialog.h"
#include "favorites/BookmarkFile.h"
#include "favorites/FavoritesMenus.h"
#include "favorites/FavoritesTexts.h"
#include "favorites/FavoritesTree.h"
#include "favorites/FolderPages.h"
#include "favorites/OrganizeFavoritesDialog.h"
#include "favorites/Shortcut.h"
#include "frame/CChildFrame.h"
#include "frame/CMainFrame.h"
#include "frame/FrameBars.h"
#include "frame/FrameMenus.h"
#include "frame/CTabBarCtrl.h"
#include "frame/PageWindowList.h"
#include "groups/AddToGroupMenu.h"
#include "page/CParavelView.h"
#include "platform/AtomicFile.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "ui/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace favorites {

namespace {

using S = settings::Settings;
using M = FavoritesMenus;

}  // namespace

FavoritesCommands::FavoritesCommands(frame::CMainFrame& frame, frame::PageWindowList& pages,
                                     settings::SettingsStore& store, ui::Prompter& prompter, platform::Shell& shell,
                                     FavoritePlaces& places)
    : QObject(&frame), frame_(frame), pages_(pages), store_(store), prompter_(prompter), shell_(shell), places_(places)
{
    // When the folder cannot be made, the user is told, but construction goes on and the menus are
    // built over whatever is there.
    if (!places_.ensureExists())
        prompter_.inform(favText(kNoFavoritesFolder));
    // The run callback hands every item click back to the frame, so it arrives through the command
    // table like any other command id.
    menus_ = new FavoritesMenus(places_, frame_.menus()->findMenu(cmd::MenuId::Favorites),
                                frame_.bars()->band(cmd::LinksBar), frame_.bars()->band(cmd::FavoritesBar),
                                [this](int id) { frame_.runCommand(id); }, this);
    connect(menus_, &FavoritesMenus::favoriteMenuRequested, this, &FavoritesCommands::showFavoriteMenu);
    connect(menus_, &FavoritesMenus::highlighted, this,
            [this](const QString& text) { frame_.statusBar()->showMessage(text); });
    registerCommands();
    connect(&frame_, &frame::CMainFrame::favoritesRebuildDue, this, &FavoritesCommands::rebuild);
    // A change still waiting for the idle rebuild is in the menu the moment the user opens it.
    if (QMenu* menu = frame_.menus()->findMenu(cmd::MenuId::Favorites)) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            // State 0 means nothing is waiting. It is reset to 0 before `rebuild()` so that the
            // waiting change counts as handled.
            if (frame_.favoritesRebuildState() == 0)
                return;
            frame_.setFavoritesRebuildState(0);
            rebuild();
        });
    }
    // Each of these settings changes what the menus contain, so a change only marks a rebuild as
    // pending.
    for (auto member : {&S::displayOpenAll, &S::displayAddFav, &S::compactFavBar})
        store_.watch(member, this, [this] { markRebuildPending(); });
    // `compactFavBar` also updates the existing bar buttons at once, so their pictures change
    // before the pending rebuild runs.
    store_.watch(&S::compactFavBar, this, [this] { menus_->setCompactFavoritesBar(store_.values().compactFavBar); });
    rebuild();
}

void FavoritesCommands::registerCommands()
{
    // The id minus `kFavoriteFirst` is the favorite's index in the menus' path list. For example,
    // `kFavoriteFirst + 3` opens the fourth shortcut met while filling. Ctrl is read when the
    // command runs, not when the menu was built.
    commands_.addRange(M::kFavoriteFirst, M::kFavoriteLast, [this](int id) {
        openFavorite(id - M::kFavoriteFirst, QApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    // Each of these ranges holds `kFolderLimit` ids, one for each folder number. The offset from
    // the range start picks `menus_->folder(k)`, which is empty for a number no filled folder has.
    commands_.addRange(M::kOpenAllFirst, M::kOpenAllFirst + M::kFolderLimit - 1,
                       [this](int id) { openFolder(menus_->folder(id - M::kOpenAllFirst), false); });
    commands_.addRange(M::kOpenMostFirst, M::kOpenMostFirst + M::kFolderLimit - 1,
                       [this](int id) { openFolder(menus_->folder(id - M::kOpenMostFirst), true); });
    // The folder's Add item fills the dialog with the active page's address and title and
    // preselects that folder. With no active page, both are empty.
    commands_.addRange(M::kAddHereFirst, M::kAddHereFirst + M::kFolderLimit - 1, [this](int id) {
        QString url, title;
        activePage(&url, &title);
        addFavorite(url, title, menus_->folder(id - M::kAddHereFirst));
    });
    // Add to Favorites is enabled only while there is an active page window.
    auto hasPage = [this] { return command::CommandState{pages_.activeWindow() != nullptr, false}; };
    commands_.add({
        {cmd::AddToFavorites,
         [this] {
             QString url, title;
             activePage(&url, &title);
             addFavorite(url, title, places_.root());
         },
         hasPage},
        {cmd::TabAddToFavorites,
         [this] {
             // The tab the tab menu was opened on.
             frame::CChildFrame* w = pages_.tabs().bar()->windowAt(pages_.tabs().rightClickedTab());
             // When no window sits at the right-clicked tab, nothing happens.
             if (w)
                 addFavorite(frame::PageWindowList::addressOf(w), w->pageTitle(), places_.root());
         },
         {}},
        {cmd::OrganizeFavorites, [this] { organizeFavorites(); }, {}},
        {cmd::ImportFavorites, [this] { importFavorites(); }, {}},
        {cmd::ExportFavorites, [this] { exportFavorites(); }, {}},
        {cmd::OpenAllLinks, [this] { openFolder(places_.linksFolder(), false); }, {}},
        {cmd::OpenFavoriteLinks, [this] { openFolder(places_.linksFolder(), true); }, {}},
        {cmd::OpenStartFolder, [this] { openStartFolder(false); }, {}},
    });
    // The table must be registered with the frame for the frame's dispatch to reach the ids above.
    frame_.addCommandTable(&commands_);
}

QWidget* FavoritesCommands::window() const
{
    return &frame_;
}

void FavoritesCommands::rebuild()
{
    const S& v = store_.values();
    // The options are copied from the settings at this moment. Later setting changes reach the
    // menus only through another rebuild, except `compactFavBar`, which `setCompactFavoritesBar`
    // applies directly.
    menus_->rebuild({v.menuSize, v.singleMenu, v.displayOpenAll, v.displayAddFav, v.compactFavBar});
    emit rebuilt();
}

void FavoritesCommands::markRebuildPending()
{
    // Only a state of 0 is moved to 1; any other value is left as it is.
    if (frame_.favoritesRebuildState() == 0)
        frame_.setFavoritesRebuildState(1);
}

void FavoritesCommands::activePage(QString* url, QString* title) const
{
    // With no active window, both outputs are set to empty strings.
    const frame::CChildFrame* window = pages_.activeWindow();
    *url = window ? frame::PageWindowList::addressOf(window) : QString();
    *title = window ? window->pageTitle() : QString();
}

void FavoritesCommands::openFavorite(int n, bool ctrlHeld)
{
    openShortcut(menus_->favoritePath(n), ctrlHeld);
}

void FavoritesCommands::openShortcut(const QString& path, bool ctrlHeld)
{
    // `favoritePath` gives an empty path for an index outside the current list, so a stale id does
    // nothing.
    if (path.isEmpty())
        return;
    const Shortcut s = readShortcut(path);
    // A shortcut to a program goes to the shell and never opens a page, whether or not Ctrl is
    // held.
    if (s.program) {
        shell_.open(s.url);
        return;
    }
    // A shortcut with no URL opens a blank page.
    const QString address = s.url.isEmpty() ? QStringLiteral("about:blank") : s.url;
    frame::PageWindows* windows = frame_.pageWindows();
    // Falls through to a new page window when any of these fails, including when `loadInActive`
    // reports that it could not load.
    if (windows && windows->hasActive() && !store_.values().favInNewWindow && !ctrlHeld && windows->loadInActive(address))
        return;
    frame_.openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, address, nullptr, false});
}

void FavoritesCommands::openFolder(const QString& folder, bool mostOnly)
{
    openPages(folderPages(folder, mostOnly, store_.values().maxWins));
}

void FavoritesCommands::openPages(const QStringList& pages)
{
    // With no pages nothing opens. Otherwise the first opens now and the rest go to the frame's
    // queue; with a single page, the queue gets an empty list.
    if (pages.isEmpty())
        return;
    frame_.openPageWindow({frame::OpenRequest::ReuseAndNavigate, frame::OpenRequest::Address, pages.first(), nullptr, false});
    frame_.queueOpen(pages.mid(1));
}

void FavoritesCommands::openStartFolder(bool mostOnly)
{
    openFolder(store_.values().startFolder, mostOnly);
}

void FavoritesCommands::addFavorite(const QString& url, const QString& title, const QString& folder)
{
    AddFavoriteDialog dialog(places_.root(), prompter_, &frame_);
    // The name comes from the title, or from the URL when the title is empty. `safeShortcutName`
    // adapts it for use as a file name.
    dialog.setName(safeShortcutName(title.isEmpty() ? url : title));
    dialog.setUrl(url);
    // A folder outside the favorites falls back to the favorites folder.
    dialog.selectFolder(places_.contains(folder) ? folder : places_.root());
    if (!prompter_.runDialog(dialog))
        return;
    // The chosen folder is given a trailing slash before `contains` is checked and before the file
    // name is appended.
    const QString target = withSlash(dialog.folder());
    // A folder outside the favorites or an empty URL ends the command without a word.
    if (!places_.contains(target) || dialog.url().isEmpty())
        return;
    const QString name = safeShortcutName(dialog.name()) + QStringLiteral(".url");
    const QString path = target + name;
    // An existing file is replaced only after a yes. The question shows the name without its
    // four-character ".url" ending, which `chopped(4)` removes.
    if (QFileInfo::exists(path) && !prompter_.askYesNo(favText(kReplaceQuestion).arg(name.chopped(4))))
        return;
    if (!writeUrlFile(path, dialog.url())) {
        prompter_.inform(favText(kNotWritten).arg(path));
        return;
    }
    // Only a successful write marks a rebuild.
    markRebuildPending();
}

void FavoritesCommands::addFavoriteFromPage(page::CParavelView& view, const QString& url, const QString& title,
                                            const QString& origin)
{
    // Addresses that fail the check are dropped before any question is asked.
    if (!isBookmarkAddress(url))
        return;
    // Asked after the page's call has returned: a question that waited inside the engine's
    // call would hold up the engine's work for every page, new windows included.
    const QPointer<page::CParavelView> asking(&view);
    // The QPointer lets the deferred call notice that the page view was destroyed in the meantime;
    // the question is then dropped.
    QTimer::singleShot(0, this, [this, asking, url, title, origin] {
        if (!asking)
            return;
        const QString text = favText(kPageOffersFavorite).arg(title.isEmpty() ? url : title, url);
        // No answer, or one not accepted, ends it here without the Add dialog.
        const auto answer = asking->askForPage({ui::PageQuestion::Question, origin, text, {}, false});
        if (answer && answer->accepted)
            addFavorite(url, title, places_.root());
    });
}

void FavoritesCommands::importFavorites()
{
    // Cancelling the file choice returns no value, and nothing is imported.
    const auto file = prompter_.askOpenFile(favText(kImportTitle), QDir::homePath(), favText(kBookmarkFilter));
    if (!file)
        return;
    QFile in(*file);
    if (!in.open(QIODevice::ReadOnly)) {
        prompter_.inform(favText(kNotReadable).arg(*file));
        return;
    }
    const BookmarkTree tree = readBookmarkFile(in.readAll());
    int failed = 0;
    // `failed` counts items that could not be written. They are reported together with the items
    // the parser skipped. A rebuild is marked even when nothing was written.
    const int written = writeFavoritesTree(tree.root, places_, places_.root(), &failed);
    markRebuildPending();
    prompter_.inform(favText(kImported).arg(written).arg(tree.skipped + failed));
}

void FavoritesCommands::exportFavorites()
{
    const auto file = prompter_.askSaveFile(favText(kExportTitle), QDir::homePath() + QStringLiteral("/bookmarks.html"));
    if (!file)
        return;
    const QByteArray html = writeBookmarkFile(readFavoritesTree(places_, places_.root()));
    QString error;
    // On failure, the error text from the write goes on a line below the message.
    if (!platform::writeFileAtomically(*file, html.constData(), static_cast<std::size_t>(html.size()), &error))
        prompter_.inform(favText(kNotWritten).arg(*file) + QLatin1Char('\n') + error);
    else
        prompter_.inform(favText(kExported).arg(*file));
}

void FavoritesCommands::organizeFavorites()
{
    OrganizeFavoritesDialog dialog(places_, prompter_, &frame_);
    // The dialog's result is ignored: files may have changed whichever way it closed, so a rebuild
    // is always marked.
    prompter_.runDialog(dialog);
    markRebuildPending();
}

void FavoritesCommands::showFavoriteMenu(int n, QPoint at)
{
    const QString path = menus_->favoritePath(n);
    if (path.isEmpty())
        return;
    // Only one favorite menu is open at a time. It deletes itself on close, and `favoriteMenu_`
    // then reads null.
    if (favoriteMenu_)
        favoriteMenu_->close();
    auto* menu = new QMenu(&frame_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The action captures n, not the path, so `openFavorite` looks n up again in the path list
    // that is current when the item is chosen.
    menu->addAction(favText(kOpenInNewWindow), this, [this, n] { openFavorite(n, true); });
    fillAddToGroup(menu->addMenu(favText(kAddToGroup)), path);
    favoriteMenu_ = menu;
    menu->popup(at);
}

void FavoritesCommands::fillAddToGroup(QMenu* menu, const QString& path)
{
    // The group member is read from the shortcut only when a group is picked. A shortcut with no
    // URL gives none. The name is the file name with only its last suffix dropped, so "a.b.url"
    // gives "a.b".
    groups::fillAddToGroupMenu(menu, store_.values().groupPath, prompter_, [path]() -> std::optional<groups::GroupMember> {
        const Shortcut s = readShortcut(path);
        if (s.url.isEmpty())
            return std::nullopt;
        return groups::GroupMember{QFileInfo(path).completeBaseName(), s.url};
    }, frame_.bars()->addressBox() ? frame_.bars()->addressBox()->model() : nullptr);
}

}  // namespace favorites
