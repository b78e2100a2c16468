// Where the portrait picture goes in a window of any shape.
#pragma once

#include "engine/math/math.h"

namespace Daub {

// The largest centred area of whole pixels whose shape lies between 9:20 and 9:16.
Rect FitPicture(Vec2i windowSize);
// A 9:16 window that leaves some room on a desktop of that usable size.
Vec2i FirstWindowSize(Vec2i desktopSize);

}  // namespace Daub
