#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace command {

// How a menu item or button of a command shows.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

struct Command {
    int id;
    std::function<void()> run;
    std::function<CommandState()> update;  // empty: enabled, not checked
};

// A table of commands handled at one level: the frame, a page window or its view.
class CommandTable {
public:
    // Adds the commands; false (and nothing added for that id) when an id is already there.
    bool add(std::vector<Command> commands, std::vector<int>* duplicates = nullptr);
    // Adds the same handler for a range of ids (dynamic menus); run gets the id.
    bool addRange(int first, int last, std::function<void(int)> run,
                  std::function<CommandState(int)> update = {});
    const Command* find(int id) const;
    // The ids handled, as closed spans: one for each single command, one for each range.
    std::vector<std::pair<int, int>> spans() const;

private:
    std::map<int, Command> commands_;
    struct Range {
        int first, last;
        std::function<void(int)> run;
        std::function<CommandState(int)> update;
    };
    std::vector<Range> ranges_;
    mutable Command rangeHit_;
};

// Routes a command id: the frame's table first, then those of the active page window and its
// view (supplied by whoever knows which window is active). A command that nobody handles
// is disabled.
class CommandRouter {
public:
    using ActiveTables = std::function<std::vector<const CommandTable*>()>;

    explicit CommandRouter(const CommandTable& frameTable) : frame_(frameTable) {}
    void setActiveTables(ActiveTables tables) { active_ = std::move(tables); }
    // Tables of frame-wide controllers, asked after the frame's own and before the active
    // window's. A table with an id that the frame's or an added table already handles is
    // refused whole (false, its clashing ids in `clashes`): each command has one handler.
    bool addTable(const CommandTable* table, std::vector<int>* clashes = nullptr);

    // Every id that more than one table handles, the active window's included, and every id
    // that got a table refused: empty in a program composed right.
    std::vector<int> clashes() const;

    bool run(int id) const;
    CommandState state(int id) const;
    bool handled(int id) const { return find(id) != nullptr; }

private:
    const Command* find(int id) const;

    const CommandTable& frame_;
    std::vector<const CommandTable*> extra_;
    ActiveTables active_;
    std::vector<int> refused_;
};

}  // namespace command
