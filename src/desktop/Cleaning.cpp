/*
 * Handles the Clean System commands by registering handlers in the main frame's command table.
 * Cookies, cache and visited links are cleared through ProfileStores when there is one. Clearing
 * the cache waits until no page window is loading, by re-checking on a timer. History, addresses
 * and form data are partly delegated by running the frame's own commands.
 */
#include "desktop/Cleaning.h"

#include "command/CommandIds.h"
#include "desktop/DesktopTexts.h"
#include "frame/CMainFrame.h"
#include "page/ProfileStores.h"
#include "ui/Prompter.h"

#include <QTimer>

namespace desktop {

namespace {
constexpr int kIdleCheckMs = 100;
constexpr int kIdleChecks = 600;  // a minute of pages that never stop loading: cleared anyway
}  // namespace

Cleaning::Cleaning(frame::CMainFrame& frame, ui::Prompter& prompter, page::ProfileStores* stores)
    : QObject(&frame), frame_(frame), prompter_(prompter), stores_(stores)
{
    // The Clean Addresses and Clean Form Data commands are not registered here; cleanHistory and
    // cleanAll only run them.
    commands_.add({
        {cmd::CleanCookies, [this] { cleanCookies(); }, {}},
        {cmd::CleanCache, [this] { cleanCache(); }, {}},
        {cmd::CleanHistory, [this] { cleanHistory(); }, {}},
        {cmd::CleanAll, [this] { cleanAll(); }, {}},
    });
    frame_.addCommandTable(&commands_);
}

void Cleaning::cleanCookies()
{
    if (stores_)
        stores_->clearCookies();
}

void Cleaning::cleanCache()
{
    if (stores_)
        clearCacheWhenIdle(kIdleChecks);
}

void Cleaning::clearCacheWhenIdle(int triesLeft)
{
    const frame::PageWindows* pages = frame_.pageWindows();
    if (pages && pages->anyLoading() && triesLeft > 0) {
        // Re-checks every 100 ms with one try fewer. With no page windows, or after 600 tries, the
        // cache is cleared regardless.
        QTimer::singleShot(kIdleCheckMs, this, [this, triesLeft] { clearCacheWhenIdle(triesLeft - 1); });
        return;
    }
    stores_->clearCache();
}

void Cleaning::cleanHistory()
{
    if (clearHistoryStore_)
        clearHistoryStore_();
    if (stores_)
        stores_->clearVisitedLinks();
    // Run through the frame so that the address bar's handler clears the typed addresses.
    frame_.runCommand(cmd::CleanAddresses);
}

void Cleaning::cleanAll()
{
    if (!prompter_.askYesNo(desktopText(kCleanAllQuestion)))
        return;
    frame_.runCommand(cmd::CleanAddresses);
    cleanCookies();
    // This may return before the cache is actually cleared, since clearing waits for idle pages.
    cleanCache();
    cleanHistory();
    frame_.runCommand(cmd::CleanFormData);
}

}  // namespace desktop
