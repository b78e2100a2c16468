// The 3D side of the game scene: the camera, the light, the maze, the ball and their managers.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node PlayfieldLayout();

}  // namespace Daub
