/*
 * The bar's rules, kept apart from its widgets: the fixed pane table and lookups in it, the step a
 * command takes, the check state, and the conversion between the bar's state and its stored ExpBar
 * and ExpWidth values.
 */
#include "explorer/ExplorerRules.h"

#include "command/CommandIds.h"
#include "explorer/ExplorerTexts.h"

#include <QUrl>

namespace explorer {

namespace {
constexpr int kDefaultWidth = 200;
}

const std::array<PaneDef, 5>& paneTable()
{
    static const std::array<PaneDef, 5> table = {{
        {Pane::Search, cmd::ExplorerSearch, kSearchTitle},
        {Pane::History, cmd::ExplorerHistory, kHistoryTitle},
        {Pane::Favorites, cmd::ExplorerFavorites, kFavoritesTitle},
        {Pane::Folder, cmd::ExplorerFolder, kFolderTitle},
        {Pane::Resource, cmd::ExplorerResource, kResourceTitle},
    }};
    return table;
}

const PaneDef& paneDef(Pane pane)
{
    for (const PaneDef& def : paneTable())
        if (def.pane == pane)
            return def;
    // Not reached for a listed pane; any other value gets the first entry, Search.
    return paneTable().front();
}

const PaneDef* paneOfCommand(int id)
{
    for (const PaneDef& def : paneTable())
        if (def.command == id)
            return &def;
    return nullptr;
}

QString paneTitle(Pane pane)
{
    return explorerText(paneDef(pane).title);
}

BarStep stepFor(std::optional<Pane> shown, bool barVisible, Pane commanded)
{
    // Example: with Folder shown, a Search command gives Replace; with no pane shown yet, any
    // command gives Replace.
    if (shown != commanded)
        return BarStep::Replace;
    return barVisible ? BarStep::Hide : BarStep::Show;
}

bool isChecked(Pane pane, std::optional<Pane> shown, bool barVisible)
{
    return barVisible && shown == pane;
}

std::optional<Pane> paneToRestore(const QString& expBar)
{
    if (expBar.isEmpty())
        return std::nullopt;
    for (const PaneDef& def : paneTable())
        if (expBar == explorerText(def.title) || expBar == QLatin1String(def.title))
            return def.pane;
    return std::nullopt;
}

int startWidth(int expWidth)
{
    // Example: 0 or -5 gives 200; 260 stays 260.
    return expWidth > 0 ? expWidth : kDefaultWidth;
}

BarRecord barRecord(std::optional<Pane> shown, bool barVisible, int width)
{
    // The width is kept even when the bar is hidden; only the title is emptied.
    return {barVisible && shown ? paneTitle(*shown) : QString(), width};
}

bool opensInPageWindow(const QString& address)
{
    // The scheme is compared in lower case, so HTTPS counts; file: and about: addresses stay in
    // the bar.
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp");
}

}  // namespace explorer
