#pragma once

#include <vector>

namespace chrome {

// The two lists of "Customize Toolbar" and their moves, by table index. The available list
// starts with one separator entry that always stays there; the current list ends with an
// end entry that always stays last.
class ToolbarLayoutEdit {
public:
    static constexpr int kSeparator = -2;  // the separator entry of the available list
    static constexpr int kEnd = -1;        // the end entry of the current list

    // `order`: the bar's buttons as table indexes (separators by their rows' indexes).
    explicit ToolbarLayoutEdit(const std::vector<int>& order);

    const std::vector<int>& available() const { return available_; }
    const std::vector<int>& current() const { return current_; }

    // ">>": the available entry `from` goes before the current entry `before` (-1: before the
    // end entry); a button leaves the available list, the separator stays. Returns the new
    // entry's place in the current list, or -1 when nothing moved.
    int add(int from, int before);
    // "<<": the current entry `at` leaves (not the end entry); a button goes back to the end
    // of the available list. False when nothing moved.
    bool remove(int at);
    // "Move Up" / "Move Down": the entry swaps with its neighbour; the end entry never moves
    // and nothing moves past it. The entry's new place, or -1.
    int moveUp(int at);
    int moveDown(int at);

    // What OK writes: `B`N for each entry of the current list, the end entry as -1.
    std::vector<int> storedOrder() const;

private:
    std::vector<int> available_;
    std::vector<int> current_;
};

}  // namespace chrome
