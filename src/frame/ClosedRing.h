#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace frame {

// The recently-closed windows: 16 slots used as a ring that keeps at most the 15 newest
// entries. Pages at "about:blank" are never kept.
class ClosedRing {
public:
    struct Entry {
        QString address;
        QString title;
        int tab = -1;  // its place in the tab order when it closed
    };
    static constexpr int kSlots = 16;

    void add(const QString& address, const QString& title, int tab = -1);
    bool empty() const { return oldest_ == next_; }
    int size() const { return (next_ - oldest_ + kSlots) % kSlots; }

    // Slots from the newest entry to the oldest (the order of the "Undo Close" menu).
    std::vector<int> slotsNewestFirst() const;
    const Entry& at(int slot) const { return slots_[static_cast<size_t>(slot)]; }

    // Takes an entry out; the newer entries move down one slot. A slot that holds no entry
    // (an old menu item, a stray command) takes nothing and leaves the ring as it was.
    std::optional<Entry> take(int slot);
    std::optional<Entry> takeNewest() { return take((next_ - 1 + kSlots) % kSlots); }
    bool holds(int slot) const;

private:
    std::array<Entry, kSlots> slots_;
    int oldest_ = 0;
    int next_ = 0;
};

}  // namespace frame
