// The treasure chest of the chest room, in canvas units.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// "Model": the "Chest", which is "Closed" or in two parts, "Top" and "Bottom", and the "Key" in front of its lock. Its
// origin lies in the chest's underside, right of the middle, and it is turned to show the front, the lid and one side.
Node ChestModel();

}  // namespace Daub
