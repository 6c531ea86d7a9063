/*
 * Maps command ids to run and update functions. A CommandTable holds single ids in commands_ and
 * closed id ranges in ranges_. A CommandRouter searches frame_, then the extra tables in the order
 * they were added, then the tables active_ returns at that moment. The first table that knows an
 * id wins. run consults update before running, and clashes reports ids that more than one table
 * would claim.
 */
#include "command/CommandRouter.h"

#include <algorithm>

namespace command {

bool CommandTable::add(std::vector<Command> commands, std::vector<int>* duplicates)
{
    bool ok = true;
    for (Command& c : commands) {
        // find also looks in the ranges, so an id inside a registered range counts as a duplicate.
        // The remaining commands are still added and the result is false.
        if (find(c.id)) {
            ok = false;
            if (duplicates)
                duplicates->push_back(c.id);
            continue;
        }
        const int id = c.id;
        commands_.emplace(id, std::move(c));
    }
    return ok;
}

bool CommandTable::addRange(int first, int last, std::function<void(int)> run, std::function<CommandState(int)> update)
{
    for (const auto& [id, c] : commands_) {
        if (id >= first && id <= last)
            return false;
    }
    for (const Range& r : ranges_) {
        // Ranges are closed, so [10, 20] and [20, 30] share 20 and clash.
        if (first <= r.last && r.first <= last)
            return false;
    }
    ranges_.push_back({first, last, std::move(run), std::move(update)});
    return true;
}

const Command* CommandTable::find(int id) const
{
    auto it = commands_.find(id);
    if (it != commands_.end())
        return &it->second;
    for (const Range& r : ranges_) {
        if (id >= r.first && id <= r.last) {
            // Each range hit rewrites the one rangeHit_ member, so a pointer from an earlier range
            // hit now describes the latest id. run and update are wrapped to pass that id on.
            rangeHit_.id = id;
            rangeHit_.run = [run = r.run, id] { run(id); };
            rangeHit_.update = r.update ? std::function<CommandState()>([u = r.update, id] { return u(id); })
                                        : std::function<CommandState()>();
            return &rangeHit_;
        }
    }
    return nullptr;
}

std::vector<std::pair<int, int>> CommandTable::spans() const
{
    std::vector<std::pair<int, int>> spans;
    for (const auto& entry : commands_)
        spans.emplace_back(entry.first, entry.first);
    for (const Range& r : ranges_)
        spans.emplace_back(r.first, r.last);
    return spans;
}

namespace {

// The ids of `spans` that `other` handles too (the first of each overlap).
void overlaps(const std::vector<std::pair<int, int>>& spans, const CommandTable& other, std::vector<int>& out)
{
    for (const auto& [first, last] : spans) {
        for (const auto& [otherFirst, otherLast] : other.spans()) {
            // Example: spans [5, 9] and [7, 12] overlap and record 7.
            if (first <= otherLast && otherFirst <= last)
                out.push_back(std::max(first, otherFirst));
        }
    }
}

}  // namespace

bool CommandRouter::addTable(const CommandTable* table, std::vector<int>* clashes)
{
    std::vector<int> found;
    const auto spans = table->spans();
    // Only frame_ and the extra tables already added are checked. A refused table is not kept, but
    // its clashing ids stay in refused_ and show up in clashes().
    overlaps(spans, frame_, found);
    for (const CommandTable* other : extra_)
        overlaps(spans, *other, found);
    if (!found.empty()) {
        refused_.insert(refused_.end(), found.begin(), found.end());
        if (clashes)
            clashes->insert(clashes->end(), found.begin(), found.end());
        return false;
    }
    extra_.push_back(table);
    return true;
}

std::vector<int> CommandRouter::clashes() const
{
    std::vector<const CommandTable*> all{&frame_};
    all.insert(all.end(), extra_.begin(), extra_.end());
    if (active_) {
        for (const CommandTable* table : active_())
            if (table)
                all.push_back(table);
    }
    std::vector<int> found = refused_;
    // Each pair of tables is checked once (j > i), and the active tables are fetched on every
    // call, so the result reflects the current active set.
    for (size_t i = 0; i < all.size(); ++i) {
        const auto spans = all[i]->spans();
        for (size_t j = i + 1; j < all.size(); ++j)
            overlaps(spans, *all[j], found);
    }
    return found;
}

const Command* CommandRouter::find(int id) const
{
    if (const Command* c = frame_.find(id))
        return c;
    for (const CommandTable* table : extra_) {
        if (const Command* c = table->find(id))
            return c;
    }
    if (active_) {
        for (const CommandTable* table : active_()) {
            if (const Command* c = table ? table->find(id) : nullptr)
                return c;
        }
    }
    return nullptr;
}

bool CommandRouter::run(int id) const
{
    const Command* c = find(id);
    if (!c || !c->run)
        return false;
    // With no update function, a default CommandState decides whether the command runs.
    const CommandState s = c->update ? c->update() : CommandState{};
    if (!s.enabled)
        return false;
    // Copy: running may change the tables.
    const std::function<void()> run = c->run;
    run();
    return true;
}

CommandState CommandRouter::state(int id) const
{
    const Command* c = find(id);
    // An unknown id reports both fields false.
    if (!c)
        return CommandState{false, false};
    return c->update ? c->update() : CommandState{};
}

}  // namespace command
