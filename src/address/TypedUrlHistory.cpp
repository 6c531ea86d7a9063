/*
 * Reads and writes the numbered values url1, url2, … of one key under the current user: load stops
 * at the first missing number, save rewrites the whole key, and clear deletes values in number
 * order.
 */
#include "address/TypedUrlHistory.h"

namespace address {

namespace {
const QString kKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\TypedUrls");
using Root = platform::Registry::Root;
}  // namespace

QStringList TypedUrlHistory::load() const
{
    QStringList items;
    for (int n = 1;; ++n) {
        const auto value = registry_.readString(Root::CurrentUser, kKey, QStringLiteral("url%1").arg(n));
        if (!value)
            break;
        if (!value->isEmpty())
            items << *value;
    }
    return items;
}

bool TypedUrlHistory::save(const QStringList& items)
{
    // Deleting first drops values left over from a longer list; its result is not checked.
    registry_.deleteKey(Root::CurrentUser, kKey);
    if (!registry_.createKey(Root::CurrentUser, kKey))
        return false;
    int n = 0;
    for (const QString& item : items) {
        if (n >= kMaxItems)
            break;
        if (item.isEmpty())
            continue;
        // n grows only on a write, so skipped empty items leave no gap.
        if (!registry_.writeString(Root::CurrentUser, kKey, QStringLiteral("url%1").arg(++n), item))
            return false;
    }
    return true;
}

void TypedUrlHistory::clear()
{
    if (!registry_.keyExists(Root::CurrentUser, kKey))
        return;
    for (int n = 1; registry_.deleteValue(Root::CurrentUser, kKey, QStringLiteral("url%1").arg(n)); ++n) {
    }
}

}  // namespace address
