// What the outside services put on the game's own canvas.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node AdBarLayout();
Node WaitOverlayLayout();
Node MessageBoxLayout();

}  // namespace Daub
