/*
 * Applies the External Utilities Manager's edits to its private copy of the utility list.
 * Out-of-range rows are ignored, empty commands are refused, and names and commands are trimmed
 * before they are stored.
 */
#include "desktop/UtilityList.h"

#include <utility>

namespace desktop {

void UtilityList::write(settings::ExternalUtility& u, const Fields& f)
{
    u.command = f.command.trimmed();
    // Example: name "  " with command " xterm " stores "xterm" as both name and command.
    u.name = f.name.trimmed().isEmpty() ? u.command : f.name.trimmed();
    u.startWithProgram = f.startWithProgram;
    u.closeWithProgram = f.closeWithProgram;
}

bool UtilityList::add(const Fields& fields)
{
    if (fields.command.trimmed().isEmpty())
        return false;
    settings::ExternalUtility u;
    write(u, fields);
    items_.push_back(u);
    return true;
}

bool UtilityList::modify(int row, const Fields& fields)
{
    if (!valid(row) || fields.command.trimmed().isEmpty())
        return false;
    write(items_[static_cast<size_t>(row)], fields);
    return true;
}

bool UtilityList::remove(int row)
{
    if (!valid(row))
        return false;
    // Later records shift up one row, so rows the caller holds past this one now point one record
    // further.
    items_.erase(items_.begin() + row);
    return true;
}

int UtilityList::move(int row, int step)
{
    // Any negative step moves up and any other step, including 0, moves down, always by exactly
    // one place.
    const int to = row + (step < 0 ? -1 : 1);
    if (!valid(row) || !valid(to))
        return row;
    // Swapping with the neighbour keeps every other record in its order.
    std::swap(items_[static_cast<size_t>(row)], items_[static_cast<size_t>(to)]);
    return to;
}

void UtilityList::setStartWithProgram(int row, bool on)
{
    if (valid(row))
        items_[static_cast<size_t>(row)].startWithProgram = on;
}

UtilityList::Fields UtilityList::fieldsOf(int row) const
{
    if (!valid(row))
        return {};
    const settings::ExternalUtility& u = items_[static_cast<size_t>(row)];
    return {u.name, u.command, u.startWithProgram, u.closeWithProgram};
}

QString utilityTip(const settings::ExternalUtility& u)
{
    return (u.startWithProgram ? QStringLiteral("*") : QString()) + u.name + QLatin1Char('\n') + u.command;
}

}  // namespace desktop
