// The road map's camera, the pin over the current level, and the buttons that lead back to it.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// How far the road map's camera looks down, in degrees. Its sprites and numbers lean back by as much.
inline constexpr float ROAD_MAP_TILT = 60;

Node RoadMapLayout();

}  // namespace Daub
