// What the outside services put on screen.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node AdBarLayout();
Node WaitOverlayLayout();
Node MessageBoxLayout();
Node CrossPromotionCardLayout();
// With a canvas of its own, for the start-up scene.
Node NoInternetLayout();

}  // namespace Daub
