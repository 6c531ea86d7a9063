/*
 * Writes or deletes, under the classes root, one class-id key and two program-id keys that tie a
 * class name to the given executable. Both program ids point back to the class id.
 */
#include "app/ServerRegistration.h"

#include "platform/Registry.h"

#include <QStringList>

namespace app {

namespace {

const char* const kClassId = "{7D2E4A91-3C5B-4F08-9E61-B4A0C2D35F17}";
const char* const kClassName = "ParavelNSHandle Class";

}  // namespace

bool registerServer(platform::Registry& registry, bool add, const QString& exe)
{
    using Root = platform::Registry::Root;
    const QString classKey = QStringLiteral("CLSID\\%1").arg(QLatin1String(kClassId));
    const QStringList progIds = {QStringLiteral("Paravel.ParavelNSHandle.1"), QStringLiteral("Paravel.ParavelNSHandle")};
    if (!add) {
        registry.deleteKey(Root::ClassesRoot, classKey);
        for (const QString& id : progIds)
            registry.deleteKey(Root::ClassesRoot, id);
        // Removal ignores the result of each delete and reports success.
        return true;
    }
    bool ok = registry.createKey(Root::ClassesRoot, classKey + QStringLiteral("\\LocalServer32")) &&
              registry.writeString(Root::ClassesRoot, classKey, QString(), QLatin1String(kClassName)) &&
              registry.writeString(Root::ClassesRoot, classKey + QStringLiteral("\\LocalServer32"), QString(), exe);
    for (const QString& id : progIds) {
        // Once any step fails, ok stays false and && skips every later write. Keys already made
        // stay, and the rest are not attempted.
        ok = ok && registry.createKey(Root::ClassesRoot, id + QStringLiteral("\\CLSID")) &&
             registry.writeString(Root::ClassesRoot, id, QString(), QLatin1String(kClassName)) &&
             registry.writeString(Root::ClassesRoot, id + QStringLiteral("\\CLSID"), QString(), QLatin1String(kClassId));
    }
    return ok;
}

}  // namespace app
