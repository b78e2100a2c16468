// What the game gives the worlds: the materials that follow their colours, their scenery and the road map's segment.
#pragma once

#include "framework/road_map/road_map_manager.h"

namespace Daub {

RoadMapManager::Content WorldContent();

}  // namespace Daub
