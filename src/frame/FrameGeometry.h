#pragma once

#include <QRect>

namespace frame {

// Where the frame opens: the stored rectangle when the file has one (a width, and a top
// within -20 to 1999); otherwise, at the first start, 80 % of the screen's free area, centred.
QRect frameStartRect(const QRect& stored, const QRect& available);

}  // namespace frame
