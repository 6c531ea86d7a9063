/*
 * Picks where the frame opens: the stored rectangle if plausible, otherwise four fifths of the
 * free area, centred.
 */
#include "frame/FrameGeometry.h"

namespace frame {

QRect frameStartRect(const QRect& stored, const QRect& available)
{
    if (stored.width() != 0 && stored.top() >= -20 && stored.top() <= 1999)
        return stored;
    // For example, a 1920x1040 area gives 1536x832.
    QRect r(0, 0, available.width() * 4 / 5, available.height() * 4 / 5);
    r.moveCenter(available.center());
    return r;
}

}  // namespace frame
