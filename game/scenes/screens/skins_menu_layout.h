// The skins shop. Its panel takes the lower part of the screen, and leaves the rest to the close view of the ball.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node SkinsMenuLayout();

}  // namespace Daub
