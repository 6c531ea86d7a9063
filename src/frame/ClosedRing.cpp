/*
 * Stores closed pages in 16 slots between oldest_ and next_; equal indices mean empty, so at most
 * 15 entries are held.
 */
#include "frame/ClosedRing.h"

namespace frame {

void ClosedRing::add(const QString& address, const QString& title, int tab)
{
    if (address == QLatin1String("about:blank"))
        return;
    slots_[static_cast<size_t>(next_)] = {address, title, tab};
    next_ = (next_ + 1) % kSlots;
    // For example, with 15 entries starting at slot 0, add fills slot 15 and next_ wraps to 0, so
    // oldest_ becomes 1.
    if (next_ == oldest_)
        oldest_ = (oldest_ + 1) % kSlots;  // full: the oldest entry goes
}

std::vector<int> ClosedRing::slotsNewestFirst() const
{
    std::vector<int> out;
    for (int i = next_; i != oldest_;) {
        i = (i - 1 + kSlots) % kSlots;
        out.push_back(i);
    }
    return out;
}

bool ClosedRing::holds(int slot) const
{
    if (slot < 0 || slot >= kSlots)
        return false;
    return (slot - oldest_ + kSlots) % kSlots < size();
}

std::optional<ClosedRing::Entry> ClosedRing::take(int slot)
{
    if (!holds(slot))
        return std::nullopt;
    Entry e = slots_[static_cast<size_t>(slot)];
    // Shifts each newer entry down one slot, then clears the freed last slot, so the slot numbers
    // of the newer entries drop by one.
    for (int i = slot; (i + 1) % kSlots != next_; i = (i + 1) % kSlots)
        slots_[static_cast<size_t>(i)] = slots_[static_cast<size_t>((i + 1) % kSlots)];
    next_ = (next_ - 1 + kSlots) % kSlots;
    slots_[static_cast<size_t>(next_)] = {};
    return e;
}

}  // namespace frame
