#pragma once

#include <QIcon>

namespace address {

// The image of every item of the address box's list and of its completions (16 x 16): a
// page with a folded corner. Drawn by the program.
QIcon addressItemImage();

}  // namespace address
