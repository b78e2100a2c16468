// The template of one segment of the road map: the ground, one swing of the winding path, and ten level buttons on it.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node RoadMapSegment();

}  // namespace Daub
