/*
 * Drains the pending list one tick at a time, starting programs or opening addresses through the
 * injected actions.
 */
#include "frame/SequentialOpener.h"

namespace frame {

bool SequentialOpener::tick(int intervalSeconds)
{
    // Any effective nonzero interval takes one item per tick. An interval of 0, or one out of
    // range, takes six.
    const int batch = effectiveInterval(intervalSeconds) != 0 ? 1 : 6;
    for (int i = 0; i < batch && !pending_.isEmpty(); ++i) {
        const QString item = pending_.takeFirst();
        if (item.endsWith(QLatin1String(".EXE")) || item.endsWith(QLatin1String(".exe")))
            actions_.startProgram(item);
        else
            actions_.openAddress(item);
    }
    return !pending_.isEmpty();
}

}  // namespace frame
