/*
 * Looks commands up by id. A CommandTable holds single commands and id ranges whose handlers
 * receive the id. The router asks the frame table, then the extra tables in order, then those the
 * active_ callback returns, and takes the first match.
 */
#include "frame/CommandRouter.h"

namespace frame {

// A duplicate id, whether single or inside a range, is skipped and reported; the first
// registration stays.
bool CommandTable::add(std::vector<Command> commands, std::vector<int>* duplicates)
{
    bool ok = true;
    for (Command& c : commands) {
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
        // Bounds are inclusive: [10,20] and [20,30] overlap, since 10 <= 30 and 20 <= 20.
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
            // The result points at the one rangeHit_, which the next range lookup in this table
            // overwrites.
            rangeHit_.id = id;
            rangeHit_.run = [run = r.run, id] { run(id); };
            rangeHit_.update = r.update ? std::function<CommandState()>([u = r.update, id] { return u(id); })
                                        : std::function<CommandState()>();
            return &rangeHit_;
        }
    }
    return nullptr;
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
    // An unknown id is disabled and unchecked; a known command without update gets a default
    // CommandState.
    if (!c)
        return CommandState{false, false};
    return c->update ? c->update() : CommandState{};
}

}  // namespace frame
