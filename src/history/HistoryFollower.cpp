/*
 * Applies the store's commits to HistoryModel's tree one edit at a time, using the model's lookups
 * and edits. Each change's day becomes a period key through keyOfDay. Site nodes carry a page
 * count, so a site whose pages were never loaded can still be emptied and removed.
 */
#include "history/HistoryFollower.h"

#include "history/HistoryModel.h"
#include "history/HistoryNode.h"
#include "history/HistoryStore.h"

namespace history {

void HistoryFollower::apply(const HistoryChanges& changes)
{
    // keyOfDay works against the model's today_, so once the store's day differs every key may be
    // stale. reload reads the whole tree afresh, these changes included, hence the early return.
    if (model_.store_.today() != model_.today_) {
        model_.reload();  // "Today" moved on: every period may have a new name
        return;
    }
    for (const HistoryChange& c : changes) {
        // builtAt_ is the commit the last reload read up to. With builtAt_ 7, changes 6 and 7 are
        // skipped and 8 is applied.
        if (c.sequence <= model_.builtAt_)
            continue;  // read with the tree already
        switch (c.kind) {
        case HistoryChange::Visited:
            visited(c);
            break;
        case HistoryChange::Retitled:
            retitled(c);
            break;
        case HistoryChange::UrlRemoved:
            if (!c.site.isEmpty())
                leave(model_.keyOfDay(c.day), c.site, c.url);
            break;
        case HistoryChange::DaysRemoved:
            daysRemoved(c);
            break;
        case HistoryChange::Cleared:
            model_.clear();
            break;
        }
    }
}

void HistoryFollower::visited(const HistoryChange& c)
{
    if (c.site.isEmpty())
        return;
    const int key = model_.keyOfDay(c.day);
    // previousDay -1 marks a URL new to the history, which only enters. If the earlier visit fell
    // in the same period and its site node exists, the page just moves up; if the period differs,
    // it leaves the old node first.
    if (c.previousDay >= 0) {
        const int before = model_.keyOfDay(c.previousDay);
        HistoryNode* s = before == key ? model_.siteNode(model_.periodNode(key), c.site) : nullptr;
        if (s) {
            // Still in the same node: the page moves to the top with its title.
            if (s->filled)
                model_.putPage(s, c.url, c.title);
            return;
        }
        if (before != key)
            leave(before, c.site, c.url);
    }
    // Also reached when the same period has no node for the site, so enter makes one.
    enter(key, c.site, c.url, c.title);
}

void HistoryFollower::retitled(const HistoryChange& c)
{
    HistoryNode* s = model_.siteNode(model_.periodNode(model_.keyOfDay(c.day)), c.site);
    if (!s)
        return;
    // Only loaded pages are searched. An unloaded site node reads the current title from the store
    // when it is fetched.
    for (const auto& child : s->children) {
        if (child->url == c.url) {
            model_.setTitle(child.get(), c.title);
            return;
        }
    }
}

void HistoryFollower::daysRemoved(const HistoryChange& c)
{
    // Only the period holding firstDay is edited. With a site, that site's node goes; the period
    // goes when every site was removed or it is left empty.
    HistoryNode* p = model_.periodNode(model_.keyOfDay(c.firstDay));
    if (!p)
        return;
    if (HistoryNode* s = c.site.isEmpty() ? nullptr : model_.siteNode(p, c.site))
        model_.removeChild(p, s->row);
    if (c.site.isEmpty() || p->children.empty())
        model_.removeChild(model_.root_.get(), p->row);
}

void HistoryFollower::leave(int key, const QString& site, const QString& url)
{
    HistoryNode* p = model_.periodNode(key);
    HistoryNode* s = p ? model_.siteNode(p, site) : nullptr;
    if (!s)
        return;
    // Lowered even when the page is not loaded, since pages counts the site's pages in that
    // period, loaded or not.
    --s->pages;
    for (const auto& child : s->children) {
        if (child->url == url) {
            model_.removeChild(s, child->row);
            break;
        }
    }
    // This destroys s, so only p is used after it.
    if (s->pages <= 0)
        model_.removeChild(p, s->row);
    if (p->children.empty())
        model_.removeChild(model_.root_.get(), p->row);
}

void HistoryFollower::enter(int key, const QString& site, const QString& url, const QString& title)
{
    HistoryNode* p = model_.periodNode(key);
    if (!p)
        p = model_.addPeriod(key);
    HistoryNode* s = model_.siteNode(p, site);
    if (!s)
        s = model_.addSite(p, site);
    ++s->pages;
    if (s->pages == 1)
        s->filled = true;  // a new site node: the store holds nothing more for it
    // An unloaded node gets its pages from the store on fetchMore, which expects the node to have
    // no children yet.
    if (s->filled)
        model_.putPage(s, url, title);
}

}  // namespace history
